#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "script/ScriptedServices.h"
#include "session/DataFaceLayout.h"
#include "ui/ControlView.h"
#include "ui/MainFrame.h"

namespace orivane {

// A frame over a session with no event handlers of the program: each test wires the few it
// watches, so that what it sees is the binding's doing.
class Binding : public ::testing::Test {
  protected:
    void SetUp() override {
        LayoutDataFace(session.DataFace());
        session.DataFace().left = 0;
        session.DataFace().top = 0;
        session.DataFace().width = 8000;
        session.DataFace().height = 12000;
        frame.resize(1400, 1000);
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        frame.SyncAll();
    }

    template <class W>
    W* Widget(const std::string& window, const std::string& control) {
        ControlView* view = frame.View(window, control);
        return view == nullptr ? nullptr : dynamic_cast<W*>(view->widget());
    }

    DataFaceWindow& face() { return session.DataFace(); }

    ScriptedServices services;
    Session session{services};
    ViewContext context{session};
    MainFrame frame{context};
};

}  // namespace orivane
