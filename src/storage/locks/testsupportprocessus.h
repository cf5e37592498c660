#pragma once
// Tests that need a second, real process run their own test executable again on one test that
// stays disabled in ordinary runs, with what it must do in environment variables.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace zv {
namespace testsupportprocessus {

struct TypeFinEnfant {
    bool Tue = false; // ended by SIGKILL
    int Code = -1;    // exit code otherwise
};

// Runs this executable on the disabled test ATest ("Suite.DISABLED_Nom") with the variables
// AVariables added, and waits for it.
inline TypeFinEnfant LancerEnfant(const QByteArray& ATest, const QList<QPair<QByteArray, QByteArray>>& AVariables) {
    const QByteArray filtre = "--gtest_filter=" + ATest;
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const auto& v : AVariables)
            ::setenv(v.first.constData(), v.second.constData(), 1);
        const char* args[] = {"/proc/self/exe", filtre.constData(), "--gtest_also_run_disabled_tests",
                              "--gtest_brief=1", nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(args));
        std::_Exit(127);
    }
    TypeFinEnfant fin;
    int etat = 0;
    if (pid < 0 || ::waitpid(pid, &etat, 0) != pid)
        return fin;
    if (WIFSIGNALED(etat))
        fin.Tue = WTERMSIG(etat) == SIGKILL;
    else if (WIFEXITED(etat))
        fin.Code = WEXITSTATUS(etat);
    return fin;
}

// In the child: the value of a variable the parent set, empty outside a child.
inline QByteArray VariableEnfant(const char* ANom) { return qgetenv(ANom); }

} // namespace testsupportprocessus
} // namespace zv
