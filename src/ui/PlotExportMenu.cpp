/*
 * Adds the export actions to a plot's menu and finds the plot window behind a general window
 * reference. Each action runs as one gesture through the context and hands the work to the plot
 * export commands. The two that write files are bracketed by the session recorder when there is
 * one; copying goes to the clipboard unrecorded. The actions hold plain pointers to the context
 * and window, so both must outlive the menu.
 */
#include "ui/PlotExportMenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "commands/plot/PlotExport.h"
#include "script/SessionRecorder.h"

namespace orivane {

void AddPlotExportActions(QMenu& menu, ViewContext& context, PlotWindow& window) {
    ViewContext* c = &context;
    PlotWindow* w = &window;
    QAction* save = menu.addAction(QObject::tr("Save Plot &As..."));
    save->setObjectName(QStringLiteral("SavePlotAs"));
    QObject::connect(save, &QAction::triggered, &menu, [c, w] {
        c->Gesture([c, w] {
            // A recording replays this as the runner's export of the window at its size now.
            const PictureSize size = WindowPictureSize(*w);
            // The recorder may be null, and the export then runs the same way without the
            // bracketing calls.
            SessionRecorder* recorder = c->recorder();
            if (recorder != nullptr) recorder->BeginExport();
            const std::string written = SavePlotAs(c->session(), *w);
            if (recorder != nullptr)
                recorder->EndExport(w->Name(), size.width, size.height, written);
            return true;
        });
    });
    QAction* copy = menu.addAction(QObject::tr("&Copy Data"));
    copy->setObjectName(QStringLiteral("CopyData"));
    QObject::connect(copy, &QAction::triggered, &menu, [c, w] {
        c->Gesture([c, w] {
            // With no text returned, the clipboard keeps what it held.
            if (const auto text = CopyPlotData(c->session(), *w)) {
                QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
            }
            return true;
        });
    });
    QAction* data = menu.addAction(QObject::tr("Save &Data As..."));
    data->setObjectName(QStringLiteral("SaveDataAs"));
    QObject::connect(data, &QAction::triggered, &menu, [c, w] {
        c->Gesture([c, w] {
            SessionRecorder* recorder = c->recorder();
            if (recorder != nullptr) recorder->BeginExport();
            const std::string written = SavePlotDataAs(c->session(), *w);
            if (recorder != nullptr) recorder->EndDataExport(w->Name(), written);
            return true;
        });
    });
}

PlotWindow* PlotWindowOf(Session& s, const Window& window) {
    // Compares addresses, not names; null means the window is not among the session's plots.
    for (PlotWindow* w : s.windows.Plots()) {
        if (w == &window) return w;
    }
    return nullptr;
}

}  // namespace orivane
