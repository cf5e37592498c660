#include "storage/basefile/suivilecturebase.h"

#include "storage/sessions/testsupportnetbasetrans.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// The follower is called at the end of each read only; it stops with itself or with the file,
// whichever goes first.
TEST(SuiviLectureBase, RappelleAChaqueFinDeLectureJusquALaFinDeLUnOuDeLAutre) {
    test::TBaseTransEssai essai;
    int lectures = 0;
    auto suivi = std::make_unique<TSuiviLectureBase>(&essai.Base(), [&] { ++lectures; });
    essai.Base().Declencher(TypeEvenementNetBase::evt_NomBaseChange);
    EXPECT_EQ(lectures, 0);
    essai.Base().Declencher(TypeEvenementNetBase::evt_FinLectureBase);
    essai.Base().Declencher(TypeEvenementNetBase::evt_FinLectureBase);
    EXPECT_EQ(lectures, 2);
    suivi.reset();
    essai.Base().Declencher(TypeEvenementNetBase::evt_FinLectureBase);
    EXPECT_EQ(lectures, 2);

    // The file goes first: the follower outlives it and lets go of nothing more.
    suivi = std::make_unique<TSuiviLectureBase>(&essai.Base(), [&] { ++lectures; });
    essai.FBase.reset();
    suivi.reset();
    EXPECT_EQ(lectures, 2);

    TSuiviLectureBase sansFichier(nullptr, [&] { ++lectures; });
}

} // namespace
} // namespace zv
