#include "ui/lists/qrxstringlist.h"

#include <algorithm>

namespace zv {

TQrXStringList::TQrXStringList(QWidget* AParent) : QWidget(AParent) {
    SetColCount(5);
    SetRowCount(5);
}

void TQrXStringList::SetColCount(int32_t ACount) {
    FColWidths.resize(std::max(ACount, 0), FDefaultColWidth);
    update();
}

void TQrXStringList::SetRowCount(int32_t ACount) {
    FRowHeights.resize(std::max(ACount, 0), FDefaultRowHeight);
    FFixedRows = std::min(FFixedRows, RowCount());
    FTopRow = std::clamp(FTopRow, FFixedRows, std::max(FFixedRows, RowCount() - 1));
    update();
}

void TQrXStringList::SetFixedRows(int32_t AFixedRows) {
    FFixedRows = std::clamp(AFixedRows, 0, RowCount());
    FTopRow = std::max(FTopRow, FFixedRows);
    update();
}

void TQrXStringList::SetDefaultColWidth(int32_t AWidth) {
    FDefaultColWidth = AWidth;
    std::fill(FColWidths.begin(), FColWidths.end(), AWidth);
    update();
}

void TQrXStringList::SetDefaultRowHeight(int32_t AHeight) {
    FDefaultRowHeight = AHeight;
    std::fill(FRowHeights.begin(), FRowHeights.end(), AHeight);
    update();
}

void TQrXStringList::SetColWidths(int32_t ACol, int32_t AWidth) {
    FColWidths[ACol] = AWidth;
    update();
}

void TQrXStringList::SetColName(int32_t ACol, const QString& ANom) {
    if (FColNames.size() <= ACol)
        FColNames.resize(ACol + 1);
    FColNames[ACol] = ANom;
}

void TQrXStringList::SetColVisible(int32_t ACol, bool AVisible) {
    FColCachees.removeAll(ACol);
    if (!AVisible)
        FColCachees.append(ACol);
    update();
}

void TQrXStringList::SetRowHeights(int32_t ARow, int32_t AHeight) {
    FRowHeights[ARow] = AHeight;
    update();
}

void TQrXStringList::SetTopRow(int32_t ARow) {
    ARow = std::clamp(ARow, FFixedRows, std::max(FFixedRows, RowCount() - 1));
    if (ARow == FTopRow)
        return;
    FTopRow = ARow;
    update();
}

QRect TQrXStringList::RectangleCellule(int32_t ACol, int32_t ARow) const {
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount())
        return {};
    if (ARow >= FFixedRows && ARow < FTopRow)
        return {};
    int32_t x = 0;
    for (int32_t c = 0; c < ACol; ++c)
        x += FColWidths.at(c) + GridLineWidth();
    int32_t y = 0;
    for (int32_t r = 0; r < std::min(ARow, FFixedRows); ++r)
        y += FRowHeights.at(r) + GridLineWidth();
    for (int32_t r = FTopRow; r < ARow; ++r)
        y += FRowHeights.at(r) + GridLineWidth();
    return QRect(x, y, FColWidths.at(ACol), FRowHeights.at(ARow));
}

} // namespace zv
