// A picture in the screen's own format and density shares the caches a shown window draws with.
#include "common/warm_up.h"

#include <QBackingStore>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace vantor {

void paintOffScreen(QWidget &window)
{
    window.ensurePolished();
    const qreal ratio = window.screen() != nullptr ? window.screen()->devicePixelRatio() : 1.0;
    QPixmap picture(window.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    window.render(&picture);
}

void prepareFirstFrame(QWidget &window)
{
    window.ensurePolished();
    window.winId();
    QBackingStore *store = window.backingStore();
    if (store == nullptr)
        return;
    const QRect area(QPoint(0, 0), window.size());
    store->resize(area.size());
    store->beginPaint(area);
    window.render(store->paintDevice(), QPoint(), area);
    store->endPaint();
}

}  // namespace vantor
