/*
 * Keeps child widgets pinned to chosen edges of their parent as the parent resizes. SetAnchors
 * records a control's current distances to each parent edge, and its size, in the parent's one
 * AnchorKeeper, creating the keeper on first use. The keeper filters the parent's resize events
 * and recomputes the geometry of every recorded control. An entry leaves the keeper when its
 * control is destroyed.
 */
#include "toolkit/Anchors.h"

#include <QEvent>
#include <QHash>
#include <QWidget>

namespace {

struct Anchoring {
    Qt::Edges edges;
    QMargins distances; // to the parent's left, top, right and bottom edges
    QSize size;
};

// One per parent: repositions that parent's anchored children whenever it is resized.
class AnchorKeeper : public QObject {
public:
    explicit AnchorKeeper(QWidget *parent)
        : QObject(parent)
    {
        parent->installEventFilter(this);
    }

    // A linear scan of the parent's children. SetAnchors creates a keeper only when this finds
    // none, so a parent never gets more than one.
    static AnchorKeeper *of(const QWidget *parent)
    {
        // No meta-object of its own, so look it up by its C++ type.
        for (QObject *child : parent->children())
            if (auto *keeper = dynamic_cast<AnchorKeeper *>(child))
                return keeper;
        return nullptr;
    }

    QHash<const QWidget *, Anchoring> anchored;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const QSize area = static_cast<QWidget *>(watched)->size();
            for (auto it = anchored.cbegin(); it != anchored.cend(); ++it)
                place(const_cast<QWidget *>(it.key()), it.value(), area);
        }
        // Returns false so the parent still handles its own resize.
        return false;
    }

private:
    // A control anchored both left and right stretches; one anchored right only keeps its width
    // and moves. For example, right distance 20 and width 250 in an area 600 wide give left
    // 600-20-250 = 330. Sizes below zero are clamped to 0.
    static void place(QWidget *control, const Anchoring &a, const QSize &area)
    {
        int left = a.distances.left();
        int width = a.size.width();
        if (a.edges & Qt::RightEdge) {
            if (a.edges & Qt::LeftEdge)
                width = area.width() - a.distances.left() - a.distances.right();
            else
                left = area.width() - a.distances.right() - width;
        }
        int top = a.distances.top();
        int height = a.size.height();
        if (a.edges & Qt::BottomEdge) {
            if (a.edges & Qt::TopEdge)
                height = area.height() - a.distances.top() - a.distances.bottom();
            else
                top = area.height() - a.distances.bottom() - height;
        }
        control->setGeometry(left, top, qMax(0, width), qMax(0, height));
    }
};

} // namespace

void SetAnchors(QWidget *control, Qt::Edges edges)
{
    QWidget *parent = control->parentWidget();
    // A control without a parent cannot be anchored, so the call does nothing.
    if (!parent)
        return;
    AnchorKeeper *keeper = AnchorKeeper::of(parent);
    if (!keeper)
        keeper = new AnchorKeeper(parent);
    // Distances come from the geometry at call time, so the control must be positioned before it
    // is anchored.
    const QRect box = control->geometry();
    keeper->anchored.insert(
        control, {edges,
                  QMargins(box.left(), box.top(), parent->width() - box.left() - box.width(),
                           parent->height() - box.top() - box.height()),
                  box.size()});
    // Drops the entry when the control dies, so the resize loop never touches a destroyed widget.
    // With the keeper as context, the connection ends if the keeper goes first.
    QObject::connect(control, &QObject::destroyed, keeper,
                     [keeper, control] { keeper->anchored.remove(control); });
}

Qt::Edges AnchorsOf(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    const AnchorKeeper *keeper = parent ? AnchorKeeper::of(parent) : nullptr;
    // value() on a control that was never anchored returns a default Anchoring, whose edges are
    // empty.
    return keeper ? keeper->anchored.value(control).edges : Qt::Edges();
}
