# The newest release named in CHANGELOG.md: its version, which must be the project's, and its
# date. The date the programs say they were compiled on is SOURCE_DATE_EPOCH's when that is set
# (Debian's convention for reproducible builds), else the release's, never the build machine's
# clock: two builds of one commit are then identical.
file(STRINGS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ORIVANE_RELEASE_HEADINGS ENCODING UTF-8
     REGEX "^## ")
list(GET ORIVANE_RELEASE_HEADINGS 0 newest)
if(NOT newest MATCHES "^## ([0-9.]+) — ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "CHANGELOG.md: the newest heading '${newest}' is not '## VERSION — YYYY-MM-DD'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest release is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
set(ORIVANE_RELEASE_DATE ${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4})

# Who answers for the releases, in the package and in its changelog.
set(ORIVANE_CONTACT "The Orivane developers <developers@orivane.org>")

set(ORIVANE_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(ORIVANE_WEEKDAYS Sun Mon Tue Wed Thu Fri Sat)

# orivane_release_day(DATE OUT_MONTH OUT_WEEKDAY): the month's abbreviation and the weekday's of a
# YYYY-MM-DD date (Sakamoto's rule), as the Debian changelog's RFC 5322 dates need them.
function(orivane_release_day date out_month out_weekday)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" ignored ${date})
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR i "${m} - 1")
  list(GET offsets ${i} offset)
  if(m LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR w "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${d}) % 7")
  list(GET ORIVANE_MONTHS ${i} month)
  list(GET ORIVANE_WEEKDAYS ${w} weekday)
  set(${out_month} ${month} PARENT_SCOPE)
  set(${out_weekday} ${weekday} PARENT_SCOPE)
endfunction()

# In the form of the compiler's __DATE__ ("Mmm dd yyyy"), which the captions take apart.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP ORIVANE_BUILD_DATE "%b %d %Y" UTC)
else()
  orivane_release_day(${ORIVANE_RELEASE_DATE} month weekday)
  string(REGEX REPLACE "^([0-9]+)-[0-9]+-([0-9]+)$" "${month} \\2 \\1" ORIVANE_BUILD_DATE
                       ${ORIVANE_RELEASE_DATE})
endif()
