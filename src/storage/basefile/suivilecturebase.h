#pragma once
// Follows the reads of a base file for an object that keeps data derived from it: calls back at
// the end of each read, and lets go of the file when the file goes first.

#include <cstdint>
#include <functional>

namespace zv {

class TNetBase;

class TSuiviLectureBase {
public:
    // Without a file, nothing is followed.
    TSuiviLectureBase(TNetBase* ABase, std::function<void()> AApresLecture);
    ~TSuiviLectureBase();
    TSuiviLectureBase(const TSuiviLectureBase&) = delete;
    TSuiviLectureBase& operator=(const TSuiviLectureBase&) = delete;

private:
    TNetBase* FBase;
    int32_t FAbonnement = 0;
};

} // namespace zv
