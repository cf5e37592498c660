#pragma once
// For the graphical test executable (header only; tests include it, the program never): one
// QGuiApplication for the whole run, on the offscreen platform unless another one is asked, so
// that fonts and painting work. Including this header is enough.

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace zv::test {

class TEnvironnementGraphique : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance())
            return;
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        FApplication = std::make_unique<QGuiApplication>(FArgc, FArgv);
    }
    void TearDown() override { FApplication.reset(); }

private:
    int FArgc = 1;
    char FNom[22] = "foundation_gui_tests";
    char* FArgv[2] = {FNom, nullptr};
    std::unique_ptr<QGuiApplication> FApplication;
};

inline ::testing::Environment* const GEnvironnementGraphique =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementGraphique);

} // namespace zv::test
