#pragma once
// The list grid, as far as the in-place editors need it: columns and rows with their widths and
// heights, fixed rows at the top, the first visible data row, the rectangle of a cell, the font
// the cells are drawn in, and the creation mode (on while the user fills the creation row).

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include <cstdint>

namespace zv {

class TQrXStringList : public QWidget {
public:
    explicit TQrXStringList(QWidget* AParent = nullptr);

    int32_t ColCount() const noexcept { return static_cast<int32_t>(FColWidths.size()); }
    void SetColCount(int32_t ACount);
    int32_t RowCount() const noexcept { return static_cast<int32_t>(FRowHeights.size()); }
    void SetRowCount(int32_t ACount);
    int32_t FixedRows() const noexcept { return FFixedRows; }
    void SetFixedRows(int32_t AFixedRows);
    int32_t DefaultColWidth() const noexcept { return FDefaultColWidth; }
    void SetDefaultColWidth(int32_t AWidth);
    int32_t DefaultRowHeight() const noexcept { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int32_t AHeight);
    int32_t GetColWidths(int32_t ACol) const { return FColWidths.at(ACol); }
    void SetColWidths(int32_t ACol, int32_t AWidth);
    int32_t GetRowHeights(int32_t ARow) const { return FRowHeights.at(ARow); }
    void SetRowHeights(int32_t ARow, int32_t AHeight);
    int32_t GridLineWidth() const noexcept { return 1; }
    // Columns by name (the column widening table finds them so), and whether each is shown.
    void SetColName(int32_t ACol, const QString& ANom);
    // -1 when no column has that name.
    int32_t ColonneParNom(const QString& ANom) const { return int32_t(FColNames.indexOf(ANom)); }
    bool ColVisible(int32_t ACol) const { return !FColCachees.contains(ACol); }
    void SetColVisible(int32_t ACol, bool AVisible);
    // The first visible data row; the rows between the fixed ones and it are scrolled out.
    int32_t TopRow() const noexcept { return FTopRow; }
    // Nothing when ARow already is the first visible data row.
    void SetTopRow(int32_t ARow);

    // In client coordinates; empty for a cell scrolled out or out of range.
    QRect RectangleCellule(int32_t ACol, int32_t ARow) const;
    // The font the cells are drawn in.
    QFont PoliceDessin() const { return font(); }

    bool ModeCreation() const noexcept { return FModeCreation; }
    void SetModeCreation(bool AModeCreation) noexcept { FModeCreation = AModeCreation; }

private:
    QList<int32_t> FColWidths;
    QList<QString> FColNames;
    QList<int32_t> FColCachees;
    QList<int32_t> FRowHeights;
    int32_t FFixedRows = 1;
    int32_t FTopRow = 1;
    int32_t FDefaultColWidth = 64;
    int32_t FDefaultRowHeight = 24;
    bool FModeCreation = false;
};

} // namespace zv
