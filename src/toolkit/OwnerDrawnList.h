#pragma once

#include <QTreeWidget>
#include <QVariant>
#include <functional>

class Graphics;

// A flat multi-column list whose rows carry an optional tag and whose heading cells, cell
// backgrounds and cell texts can each be drawn by the owner. A hook that returns false
// leaves that part to the list, which then honours the bold switch the hook left.
class OwnerDrawnList : public QTreeWidget {
    Q_OBJECT

public:
    explicit OwnerDrawnList(int columns, QWidget *parent = nullptr);

    // Comma-separated widths in points; "*" columns share what the fixed ones leave.
    void SetColumnWidths(const QString &widths);
    QString HeaderAt(int column) const;
    void SetHeaderAt(int column, const QString &text);

    int RowCount() const;
    void AddRow(const QStringList &cells);
    void RemoveAllRows();
    QString CellTextAt(int row, int column) const;
    void SetCellTextAt(int row, int column, const QString &text);
    // An invalid QVariant is "no tag".
    QVariant RowTagAt(int row) const;
    void SetRowTagAt(int row, const QVariant &tag);

    // -1 when no row is selected.
    int SelectedRowIndex() const;
    void SetSelectedRowIndex(int row);
    // When required, the user cannot clear a selection; code still can.
    void SetSelectionRequired(bool required) { mSelectionRequired = required; }

    // Shows exactly this many rows below the heading, filling the viewing area whatever the
    // font: the heading takes what the rows leave, and text taller than its row shrinks.
    // 0 sizes the rows from the font instead.
    void SetRowsShown(int rows);
    int RowHeight() const { return mRowHeight; }
    // The fonts the cells and the heading are drawn in.
    QFont RowFont() const;
    QFont HeadingFont() const;

    std::function<bool(Graphics &g, int column)> PaintHeaderContent;
    std::function<bool(Graphics &g, int row, int column)> PaintCellBackground;
    std::function<bool(Graphics &g, int row, int column, int x, int y)> PaintCellText;

signals:
    void SelectionChanged(OwnerDrawnList *list);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitRows();

    bool mSelectionRequired = false;
    int mRowsShown = 0;
    int mRowHeight = 0;
};
