#pragma once
// For the application layer's tests (header only; tests include it, the program never): one Qt
// application object for the whole run, guarded like the program's, with Qt's test paths so that
// the special folders stay out of the user's own.

#include "application/chain/applicationqt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace zv::test {

class TEnvironnementQtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        if (!QCoreApplication::instance())
            FApplication = std::make_unique<TApplicationQtGardee<QCoreApplication>>(FArgc, FArgv);
    }
    void TearDown() override { FApplication.reset(); }

private:
    int FArgc = 1;
    char FNom[18] = "application_tests";
    char* FArgv[2] = {FNom, nullptr};
    std::unique_ptr<QCoreApplication> FApplication;
};

inline ::testing::Environment* const GEnvironnementQtApplication =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementQtApplication);

} // namespace zv::test
