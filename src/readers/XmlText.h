#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace orivane {

// The XML the instruments' readers parse, through pugixml. Its parser does not recurse, so a
// deeply nested file costs memory in proportion to its size (which is bounded) and no stack;
// the readers then walk fixed paths only.

// A parsed document, or where it is broken (a file cut short "ends before its elements are
// closed").
struct XmlParse {
    pugi::xml_document document;
    std::string error;  // empty when parsed
    bool Ok() const { return error.empty(); }
};
XmlParse ParseXml(std::string_view bytes);

// An element's name without its namespace prefix.
std::string_view LocalName(const pugi::xml_node& node);
// The first child element of that local name; an empty node when there is none.
pugi::xml_node ChildNamed(const pugi::xml_node& node, std::string_view name);
// An element's whole text: every text and CDATA section directly inside it, joined. (pugixml's
// child_value gives only the first, so counts split by a CDATA section would be read short.)
std::string ElementText(const pugi::xml_node& node);
// The whole text of the first child element of that local name, trimmed; empty when there is
// none.
std::string ChildText(const pugi::xml_node& node, std::string_view name);

// The local name of a document's first element, read from the first bytes alone, so that a file
// can be recognised before it is parsed; empty when the bytes do not begin as XML does.
std::string XmlRootName(std::string_view head);

}  // namespace orivane
