#include "ui/PlotExportMenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "commands/plot/PlotExport.h"

namespace orivane {

void AddPlotExportActions(QMenu& menu, ViewContext& context, PlotWindow& window) {
    ViewContext* c = &context;
    PlotWindow* w = &window;
    QAction* save = menu.addAction(QObject::tr("Save Plot &As..."));
    save->setObjectName(QStringLiteral("SavePlotAs"));
    QObject::connect(save, &QAction::triggered, &menu, [c, w] {
        c->Gesture([c, w] {
            SavePlotAs(c->session(), *w);
            return true;
        });
    });
    QAction* copy = menu.addAction(QObject::tr("&Copy Data"));
    copy->setObjectName(QStringLiteral("CopyData"));
    QObject::connect(copy, &QAction::triggered, &menu, [c, w] {
        c->Gesture([c, w] {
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
            SavePlotDataAs(c->session(), *w);
            return true;
        });
    });
}

PlotWindow* PlotWindowOf(Session& s, const Window& window) {
    for (PlotWindow* w : s.windows.Plots()) {
        if (w == &window) return w;
    }
    return nullptr;
}

}  // namespace orivane
