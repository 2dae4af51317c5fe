// The session model itself, under every command: when a control raises its events, what a scroll
// bar takes, how option buttons group, where the focus goes and which folders the program
// starts from. Each as a table of cases on a small window of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "script/ScriptedServices.h"
#include "session/Control.h"
#include "session/Gestures.h"
#include "session/HostDirectories.h"
#include "session/Session.h"
#include "session/Window.h"

namespace orivane {
namespace {

// Change runs only when the text or value really changes: a program that sets a box to what it
// holds must not run the box's handling again (a handler that sets its own box would loop).
TEST(SessionModel, ChangeRunsOnlyOnARealChange) {
    struct Case {
        const char* what;
        std::string before, set;
        int changes;
    };
    const Case cases[] = {
        {"the same text", "200", "200", 0},
        {"another text", "200", "201", 1},
        {"emptied", "200", "", 1},
        {"blanks are text", "200", "200 ", 1},
        {"an empty box set empty", "", "", 0},
    };
    for (const Case& c : cases) {
        Control box("Box", ControlKind::TextBox);
        box.SetText(c.before);
        int changes = 0;
        box.onChange = [&] { ++changes; };
        box.SetText(c.set);
        EXPECT_EQ(changes, c.changes) << c.what;
        EXPECT_EQ(box.Text(), c.set) << c.what;
    }
    // Text added at the end is a change unless there is none to add.
    Control out("Out", ControlKind::TextBox);
    int changes = 0;
    out.onChange = [&] { ++changes; };
    out.AppendText("");
    out.AppendText("line\r\n");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(out.Text(), "line\r\n");
}

// A scroll bar keeps to its range: a value outside it is refused (the value stays, no Change),
// as the window's own bar never reports one. Other controls hold any value.
TEST(SessionModel, AScrollBarTakesOnlyValuesInItsRange) {
    struct Case {
        ControlKind kind;
        int min, max, start, set;
        int value, changes;
    };
    const Case cases[] = {
        {ControlKind::ScrollBar, 0, 10, 5, 7, 7, 1},      // inside
        {ControlKind::ScrollBar, 0, 10, 5, 5, 5, 0},      // unchanged
        {ControlKind::ScrollBar, 0, 10, 5, 10, 10, 1},    // the top end
        {ControlKind::ScrollBar, 0, 10, 5, 0, 0, 1},      // the bottom end
        {ControlKind::ScrollBar, 0, 10, 5, 11, 5, 0},     // above
        {ControlKind::ScrollBar, 0, 10, 5, -1, 5, 0},     // below
        {ControlKind::ScrollBar, 1, 99, 1, 32767, 1, 0},  // far above
        {ControlKind::CheckBox, 0, 10, 0, 1, 1, 1},       // a check box is no bar
        {ControlKind::TextBox, 0, 10, 0, 40000, 40000, 1},
    };
    for (const Case& c : cases) {
        Control bar("Bar", c.kind);
        bar.minValue = c.min;
        bar.maxValue = c.max;
        bar.SetValue(c.start);
        int changes = 0;
        bar.onChange = [&] { ++changes; };
        bar.SetValue(c.set);
        EXPECT_EQ(bar.Value(), c.value) << c.min << ".." << c.max << " set " << c.set;
        EXPECT_EQ(changes, c.changes) << c.min << ".." << c.max << " set " << c.set;
    }
}

// Option buttons group by the frame they sit in: selecting one clears the others of its frame
// only, and Click runs when a button becomes selected, not when it already was.
TEST(SessionModel, OptionButtonsGroupByTheirFrame) {
    struct Case {
        const char* what;
        std::vector<const char*> clicks;
        const char* selected;  // the buttons selected after the clicks, as 1 and 0 for a1 a2 b1
        int clicksRun;
    };
    const Case cases[] = {
        {"one", {"a1"}, "100", 1},
        {"another of its frame", {"a1", "a2"}, "010", 2},
        {"one of another frame", {"a1", "b1"}, "101", 2},
        {"the selected one again", {"a1", "a1"}, "100", 1},
        {"back and forth", {"a1", "a2", "a1"}, "100", 3},
    };
    for (const Case& c : cases) {
        Window w("W");
        Control* buttons[] = {&w.Add("a1", ControlKind::OptionButton, "FrameA"),
                              &w.Add("a2", ControlKind::OptionButton, "FrameA"),
                              &w.Add("b1", ControlKind::OptionButton, "FrameB")};
        int clicksRun = 0;
        for (Control* b : buttons) b->onClick = [&] { ++clicksRun; };
        for (const char* name : c.clicks) w.Get(name).Click();
        std::string selected;
        for (const Control* b : buttons) selected += b->Selected() ? '1' : '0';
        EXPECT_EQ(selected, c.selected) << c.what;
        EXPECT_EQ(clicksRun, c.clicksRun) << c.what;
    }
    // Select, the program's own choice, clears the group too; a quiet selection touches only its
    // own button.
    Window w("W");
    Control& a1 = w.Add("a1", ControlKind::OptionButton, "FrameA");
    Control& a2 = w.Add("a2", ControlKind::OptionButton, "FrameA");
    a1.Select();
    a2.SetSelectedQuietly(true);
    EXPECT_TRUE(a1.Selected());
    a2.Select();
    EXPECT_FALSE(a1.Selected());
}

// The focus moves with the user's gestures: the old holder loses it before the new one gets it,
// labels, frames and hidden or disabled controls never take it, and leaving a box gives it up.
TEST(SessionModel, TheFocusFollowsTheGestures) {
    struct Case {
        const char* what;
        const char* target;
        bool hidden, disabled;
        const char* events;  // what ran, in order
        const char* focus;   // who holds the focus after
    };
    const Case cases[] = {
        {"click a button", "Button", false, false, "-Box +Button click", "Button"},
        {"click a label", "Label", false, false, "click", "Box"},
        {"click a hidden button", "Button", true, false, "click", "Box"},
        {"click a disabled button", "Button", false, true, "click", "Box"},
        {"click the box itself", "Box", false, false, "click", "Box"},
    };
    for (const Case& c : cases) {
        ScriptedServices services;
        Session s{services};
        Window w("W");
        std::string events;
        const auto log = [&](const std::string& e) { events += events.empty() ? e : " " + e; };
        for (const char* name : {"Box", "Button"}) {
            Control& ctl = w.Add(name, std::string(name) == "Box" ? ControlKind::TextBox
                                                                  : ControlKind::CommandButton);
            ctl.onGotFocus = [&, name] { log(std::string("+") + name); };
            ctl.onLostFocus = [&, name] { log(std::string("-") + name); };
            ctl.onClick = [&] { log("click"); };
        }
        Control& label = w.Add("Label", ControlKind::Label);
        label.onClick = [&] { log("click"); };
        w.focus = "Box";
        Control& target = w.Get(c.target);
        target.visible = !c.hidden;
        target.enabled = !c.disabled;
        ASSERT_TRUE(gestures::Click(s, w, target));
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_EQ(w.focus, c.focus) << c.what;
    }

    // Typing and scrolling take the focus; leaving gives it up, running LostFocus once.
    ScriptedServices services;
    Session s{services};
    Window w("W");
    Control& box = w.Add("Box", ControlKind::TextBox);
    Control& bar = w.Add("Bar", ControlKind::ScrollBar);
    bar.maxValue = 5;
    int lost = 0;
    box.onLostFocus = [&] { ++lost; };
    gestures::Type(s, w, box, "1");
    EXPECT_EQ(w.focus, "Box");
    gestures::Scroll(s, w, bar, 3);
    EXPECT_EQ(w.focus, "Bar");
    EXPECT_EQ(lost, 1);
    gestures::Type(s, w, box, "2");
    gestures::Leave(s, w, box);
    EXPECT_EQ(w.focus, "");
    EXPECT_EQ(lost, 2);
}

// Sets environment variables for a test's lifetime, putting back what was there.
class Environment {
  public:
    void Set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first, it->second->c_str(), 1);
            } else {
                unsetenv(it->first);
            }
        }
    }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The folders the program starts from: the settings candidates from the user's variables, with
// the defaults of the desktop's conventions where one is unset, and the installation directory.
TEST(SessionModel, TheDefaultDirectoriesFollowTheUsersVariables) {
    struct Case {
        std::optional<std::string> home, config, data;
        SettingsCandidates expected;
    };
    const Case cases[] = {
        {"/home/u",
         std::nullopt,
         std::nullopt,
         {"/home/u/.config/orivane", "/home/u", "/home/u/.local/share/orivane"}},
        {"/home/u", "/cfg", "/dat", {"/cfg/orivane", "/home/u", "/dat/orivane"}},
        {"/home/u/",
         "",
         "",
         {"/home/u/.config/orivane", "/home/u/", "/home/u/.local/share/orivane"}},
        {"/home/u",
         "/cfg/",
         std::nullopt,
         {"/cfg/orivane", "/home/u", "/home/u/.local/share/orivane"}},
        // No home at all: the root stands in, never an empty (relative) path.
        {std::nullopt,
         std::nullopt,
         std::nullopt,
         {"/.config/orivane", "/", "/.local/share/orivane"}},
    };
    for (const Case& c : cases) {
        Environment env;
        env.Set("HOME", c.home);
        env.Set("XDG_CONFIG_HOME", c.config);
        env.Set("XDG_DATA_HOME", c.data);
        const SettingsCandidates got = SettingsDirectoryCandidates();
        const std::string what = c.home.value_or("(no HOME)") + " " + c.config.value_or("-") + " " +
                                 c.data.value_or("-");
        EXPECT_EQ(got.config, c.expected.config) << what;
        EXPECT_EQ(got.home, c.expected.home) << what;
        EXPECT_EQ(got.data, c.expected.data) << what;
    }

    struct Install {
        std::optional<std::string> dir, prefix;
        std::string expected;
    };
    const Install installs[] = {
        {"/opt/orivane/share", std::nullopt, "/opt/orivane/share/"},
        {"/opt/orivane/share/", std::nullopt, "/opt/orivane/share/"},
        {std::nullopt, "/usr/local", "/usr/local/share/orivane/"},
        {std::nullopt, "/usr/local/bin/..", "/usr/local/share/orivane/"},
    };
    for (const Install& i : installs) {
        Environment env;
        env.Set("ORIVANE_INSTALL_DIR", i.dir);
        env.Set("ORIVANE_PREFIX", i.prefix);
        EXPECT_EQ(InstallationDirectory(), i.expected) << i.dir.value_or(i.prefix.value_or(""));
    }
}

}  // namespace
}  // namespace orivane
