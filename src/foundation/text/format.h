#pragma once
// Format: the program's message formatting, with the placeholders of its texts:
//   "%s" "%d" "%u" "%x" "%f" "%e" "%g" "%n" "%m" "%p" "%%", an optional argument index "%0:s",
//   a left-justify "-", a width and a precision ("%5.2f", "%.8x", "%0:.8x"), and "*" for a width
//   or precision taken from the arguments.
// Every message of the program goes through it:
//     Format(QStringLiteral("Extension non recensée %s"), {GUIDToString(g)});
// Types are case-insensitive; "%x" writes upper-case digits; reals use the decimal and thousands
// separators and the currency of the settings given, FormatSettings() by default.
// A placeholder that does not match its argument, or an argument missing, raises EConvertError.

#include <QtCore/QString>

#include <cstdint>
#include <initializer_list>
#include <span>

namespace zv {

// One argument of Format.
class TVarRec {
public:
    enum class Genre { Entier, Naturel, Reel, Chaine, Pointeur };

    TVarRec(int v) : FGenre(Genre::Entier), FEntier(v) {}
    TVarRec(long v) : FGenre(Genre::Entier), FEntier(v) {}
    TVarRec(long long v) : FGenre(Genre::Entier), FEntier(v) {}
    TVarRec(unsigned v) : FGenre(Genre::Naturel), FNaturel(v) {}
    TVarRec(unsigned long v) : FGenre(Genre::Naturel), FNaturel(v) {}
    TVarRec(unsigned long long v) : FGenre(Genre::Naturel), FNaturel(v) {}
    TVarRec(double v) : FGenre(Genre::Reel), FReel(v) {}
    TVarRec(const QString& v) : FGenre(Genre::Chaine), FChaine(v) {}
    TVarRec(const char* v) : FGenre(Genre::Chaine), FChaine(QString::fromUtf8(v)) {}
    TVarRec(QChar v) : FGenre(Genre::Chaine), FChaine(v) {}
    TVarRec(const void* v) : FGenre(Genre::Pointeur), FNaturel(reinterpret_cast<uintptr_t>(v)) {}

    Genre GetGenre() const { return FGenre; }
    int64_t Entier() const { return FEntier; }
    uint64_t Naturel() const { return FNaturel; }
    double Reel() const { return FReel; }
    const QString& Chaine() const { return FChaine; }

private:
    Genre FGenre;
    int64_t FEntier = 0;
    uint64_t FNaturel = 0;
    double FReel = 0;
    QString FChaine;
};

struct TFormatSettings;

// With the process's FormatSettings().
QString Format(const QString& AFormat, std::initializer_list<TVarRec> AArguments);
QString Format(const QString& AFormat, std::initializer_list<TVarRec> AArguments, const TFormatSettings& ASettings);
// Arguments gathered at run time.
QString Format(const QString& AFormat, std::span<const TVarRec> AArguments, const TFormatSettings& ASettings);

} // namespace zv
