/*
 * Builds a flat, single-selection list on QTreeWidget whose heading and cells go first to the
 * owner's hooks, with the list's own text, grid and style background as the fallback for a hook
 * that is absent or returns false. A custom header and item delegate translate and clip the
 * painter to each cell and read back the bold switch and text colour a hook left. fitRows sets the
 * row and heading heights and reruns on resize, font and style changes.
 */
#include "toolkit/OwnerDrawnList.h"

#include "toolkit/FitText.h"
#include "toolkit/Graphics.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Inset on both sides of fallback text; the text hook receives it as its x so owner text lines up.
constexpr int kTextPadding = 4;
const QColor kGridColor(220, 220, 220);

// Text is drawn in the active palette's colours so that a disabled list looks like an
// enabled one, unless the owner's hook chose a colour for the ground it drew.
void drawCellText(QPainter *painter, const QRect &rect, const QString &text, QFont font,
                  const Graphics &g, const QColor &standard)
{
    font.setBold(g.Bold());
    const QColor color = g.TextColor().isValid() ? g.TextColor() : standard;
    painter->save();
    painter->setFont(font);
    painter->setPen(color);
    const QRect area = rect.adjusted(kTextPadding, 0, -kTextPadding, 0);
    // Text wider than the inset area is cut with an ellipsis; the font is fitted to the height
    // alone.
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, area.width());
    painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, shown);
    painter->restore();
}

void drawGrid(QPainter *painter, const QRect &rect)
{
    painter->save();
    painter->setPen(kGridColor);
    // Only bottom and right edges are lined, so neighbouring cells share one line instead of
    // doubling it.
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->restore();
}

// Runs an owner's paint hook with the painter at the cell's own origin and kept inside it.
template <typename Hook> bool paintInCell(QPainter *painter, const QRect &cell, Hook hook)
{
    painter->save();
    painter->translate(cell.topLeft());
    // The clip is set after translating, so it is in cell coordinates; restore drops both for the
    // next cell.
    painter->setClipRect(QRect(QPoint(0, 0), cell.size()));
    const bool drawn = hook();
    painter->restore();
    return drawn;
}

class Header : public QHeaderView {
public:
    explicit Header(OwnerDrawnList *list)
        : QHeaderView(Qt::Horizontal, list)
        , mList(list)
    {
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int section) const override
    {
        // Without a hook Qt draws the whole section, with no grid and no fitted font.
        if (!mList->PaintHeaderContent) {
            QHeaderView::paintSection(painter, rect, section);
            return;
        }
        Graphics g(*painter, rect.width(), rect.height());
        if (paintInCell(painter, rect, [&] { return mList->PaintHeaderContent(g, section); }))
            return;
        // The hook's text colour, if it set one, still applies; otherwise Active ButtonText, so a
        // disabled list's heading looks enabled.
        drawCellText(painter, rect, mList->HeaderAt(section), mList->HeadingFont(), g,
                     palette().color(QPalette::Active, QPalette::ButtonText));
        drawGrid(painter, rect);
    }

private:
    OwnerDrawnList *mList;
};

class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(OwnerDrawnList *list)
        : QStyledItemDelegate(list)
        , mList(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Every row takes the list's computed height, so fitRows alone decides row spacing.
        size.setHeight(mList->RowHeight());
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const int row = index.row();
        const int column = index.column();
        const QRect rect = opt.rect;

        // One context for both hooks: the bold the text hook sets belongs to this cell alone.
        Graphics g(*painter, rect.width(), rect.height());
        // An unset hook converts to false, so the && counts it as not drawn and never calls it.
        const bool backgroundDrawn = mList->PaintCellBackground && paintInCell(painter, rect, [&] {
                                         return mList->PaintCellBackground(g, row, column);
                                     });

        if (!backgroundDrawn) {
            QStyleOptionViewItem background = opt;
            // The style draws only ground and selection here; the text is drawn below in the
            // fitted font.
            background.text.clear();
            // The focus frame is dropped and Enabled forced, so a disabled list's rows look
            // enabled.
            background.state &= ~QStyle::State_HasFocus;
            background.state |= QStyle::State_Enabled;
            const QWidget *widget = opt.widget;
            QStyle *style = widget ? widget->style() : nullptr;
            if (style)
                style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
        }

        const bool textDrawn = mList->PaintCellText && paintInCell(painter, rect, [&] {
                                   // The hook gets the left inset and the top, where the list's
                                   // own text area starts.
                                   return mList->PaintCellText(g, row, column, kTextPadding, 0);
                               });

        if (!textDrawn) {
            // Selected rows use HighlightedText so fallback text stays readable on the highlight.
            const bool selected = opt.state & QStyle::State_Selected;
            const QColor color = opt.palette.color(
                QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text);
            drawCellText(painter, rect, opt.text, mList->RowFont(), g, color);
        }
        drawGrid(painter, rect);
    }

private:
    OwnerDrawnList *mList;
};

} // namespace

OwnerDrawnList::OwnerDrawnList(int columns, QWidget *parent)
    : QTreeWidget(parent)
{
    // One look whether enabled or not: the disabled colours are the active ones.
    QPalette colors = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        colors.setColor(QPalette::Disabled, r, colors.color(QPalette::Active, r));
    }
    setPalette(colors);
    // Header and delegate are parented to the list and read its hooks and fonts back through it.
    setHeader(new Header(this));
    setItemDelegate(new CellDelegate(this));
    setColumnCount(columns);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setDragEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(false);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    // Widths are the owner's; Qt would otherwise hold every column to the font's widest glyph.
    header()->setMinimumSectionSize(1);
    // Qt's signal is re-emitted with the list, so the handler knows which list changed.
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            [this] { emit SelectionChanged(this); });
    fitRows();
}

void OwnerDrawnList::SetRowsShown(int rows)
{
    mRowsShown = rows;
    fitRows();
}

void OwnerDrawnList::fitRows()
{
    if (mRowsShown < 1) {
        // Rows as tight as the text allows.
        mRowHeight = QFontMetrics(font()).height() + 2;
        // Clearing the limits undoes a fixed heading height left by an earlier row count.
        header()->setMinimumHeight(0);
        header()->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        const int available = height() - 2 * frameWidth();
        // The heading counts as one more share: 200 points inside the frame with 9 rows gives 200
        // / 10 = 20 per row, never below 1.
        mRowHeight = qMax(1, available / (mRowsShown + 1));
        // The heading takes the remainder, so rounding loss goes to it: 203 points with 9 rows
        // gives rows of 20 and a heading of 23.
        header()->setFixedHeight(available - mRowsShown * mRowHeight);
    }
    scheduleDelayedItemsLayout();
}

QFont OwnerDrawnList::RowFont() const
{
    // The text is left empty, so only the row height counts and the zero width is never checked;
    // every cell shares one font.
    return FontToFit(font(), {0, mRowHeight});
}

QFont OwnerDrawnList::HeadingFont() const
{
    return FontToFit(header()->font(), {0, header()->height()});
}

void OwnerDrawnList::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    // Row height depends on the viewing height, so a resize re-divides it when a row count is set.
    fitRows();
}

void OwnerDrawnList::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    // A new font changes font-sized rows, and a new style may change the frame width used in the
    // division.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitRows();
}

void OwnerDrawnList::SetColumnWidths(const QString &widths)
{
    // For example "40,*,60" fixes columns 0 and 2 at 40 and 60 points and stretches column 1;
    // columns without an entry, and entries that are not whole numbers, stretch too, and extra
    // entries are ignored.
    const QStringList parts = widths.split(u',');
    for (int column = 0; column < columnCount(); ++column) {
        const QString part = column < parts.size() ? parts[column].trimmed() : QStringLiteral("*");
        bool isNumber = false;
        const int points = part.toInt(&isNumber);
        if (isNumber) {
            header()->setSectionResizeMode(column, QHeaderView::Fixed);
            header()->resizeSection(column, points);
        } else {
            header()->setSectionResizeMode(column, QHeaderView::Stretch);
        }
    }
}

QString OwnerDrawnList::HeaderAt(int column) const
{
    return headerItem()->text(column);
}

void OwnerDrawnList::SetHeaderAt(int column, const QString &text)
{
    headerItem()->setText(column, text);
}

int OwnerDrawnList::RowCount() const
{
    return topLevelItemCount();
}

void OwnerDrawnList::AddRow(const QStringList &cells)
{
    addTopLevelItem(new QTreeWidgetItem(cells));
}

void OwnerDrawnList::RemoveAllRows()
{
    // Deletes every row and with it every tag; the heading texts stay.
    clear();
}

QString OwnerDrawnList::CellTextAt(int row, int column) const
{
    return topLevelItem(row)->text(column);
}

void OwnerDrawnList::SetCellTextAt(int row, int column, const QString &text)
{
    topLevelItem(row)->setText(column, text);
}

QVariant OwnerDrawnList::RowTagAt(int row) const
{
    // Tags sit in column 0 under Qt::UserRole, so they belong to the row item and go with it.
    return topLevelItem(row)->data(0, Qt::UserRole);
}

void OwnerDrawnList::SetRowTagAt(int row, const QVariant &tag)
{
    topLevelItem(row)->setData(0, Qt::UserRole, tag);
}

int OwnerDrawnList::SelectedRowIndex() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void OwnerDrawnList::SetSelectedRowIndex(int row)
{
    // Negative rows and rows past the end both clear the selection instead.
    QTreeWidgetItem *item = row >= 0 ? topLevelItem(row) : nullptr;
    if (item)
        setCurrentItem(item);
    else
        clearSelection();
}

QItemSelectionModel::SelectionFlags OwnerDrawnList::selectionCommand(const QModelIndex &index,
                                                                     const QEvent *event) const
{
    const auto command = QTreeWidget::selectionCommand(index, event);
    // A press on empty space gives an invalid index and Ctrl-click gives Toggle; while a selection
    // is required these and any Deselect become NoUpdate, so the selected row stays.
    if (mSelectionRequired &&
        (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect) ||
         command.testFlag(QItemSelectionModel::Toggle)))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void OwnerDrawnList::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    // A key press selects its row twice; when the first selection's handler disabled the list,
    // the second must not reach the owner as a fresh choice.
    if (isEnabled())
        QTreeWidget::setSelection(rect, command);
}

// Only the primary button chooses a row: a choice may commit at once, and a right or middle
// click is never meant as one. A double-click chooses only through the press it starts with.
void OwnerDrawnList::mousePressEvent(QMouseEvent *event)
{
    // Other buttons never reach QTreeWidget, so they do not move the current item either.
    if (event->button() == Qt::LeftButton)
        QTreeWidget::mousePressEvent(event);
}
