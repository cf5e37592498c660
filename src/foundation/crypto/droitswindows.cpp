#include "foundation/crypto/droitswindows.h"

#include "foundation/errors/exception.h"
#include "foundation/errors/exceptionserialisable.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>

#include <cerrno>
#include <sys/stat.h>

namespace zv {

namespace {

// Reads an SDDL text: parts "O:" and "G:" (a trustee each), "D:" and "S:" (flags, then entries in
// parentheses), each at most once.
class TLecteurDescripteur {
public:
    explicit TLecteurDescripteur(const QString& ATexte) : FTexte(ATexte) {}

    // False when the text is not a descriptor. ALargeur: the access list grants access beyond the
    // owner and the system, or there is none.
    bool Lire(bool& ALargeur) {
        ALargeur = false;
        QString vues;
        while (FPosition < FTexte.size()) {
            const QChar partie = FTexte[FPosition];
            if (!QStringView(u"OGDS").contains(partie) || vues.contains(partie) || !Suivre(1, u":"))
                return false;
            FPosition += 2;
            vues += partie;
            bool largeur = false;
            if (partie == u'O' || partie == u'G') {
                if (LireIdentifiant().isEmpty())
                    return false;
            } else if (!LireListe(largeur)) {
                return false;
            }
            if (partie == u'D')
                ALargeur = largeur;
        }
        return !vues.isEmpty();
    }

private:
    bool Suivre(qsizetype ADecalage, QStringView ATexte) const {
        return FPosition + ADecalage <= FTexte.size() &&
               QStringView(FTexte).sliced(FPosition + ADecalage).startsWith(ATexte);
    }

    // A two-letter alias or a numbered identifier ("S-1-5-32-544"); empty when there is none.
    QString LireIdentifiant() {
        const qsizetype debut = FPosition;
        if (Suivre(0, u"S-1-")) {
            FPosition += 3;
            while (FPosition + 1 < FTexte.size() && FTexte[FPosition] == u'-' && FTexte[FPosition + 1].isDigit()) {
                FPosition += 2;
                while (FPosition < FTexte.size() && FTexte[FPosition].isDigit())
                    ++FPosition;
            }
            if (FPosition < FTexte.size() && FTexte[FPosition] == u'-')
                return QString();
        } else if (FPosition + 1 < FTexte.size() && IsMajuscule(FTexte[FPosition]) && IsMajuscule(FTexte[FPosition + 1])) {
            FPosition += 2;
        }
        return FTexte.mid(debut, FPosition - debut);
    }

    static bool IsMajuscule(QChar AC) { return AC >= u'A' && AC <= u'Z'; }

    bool LireListe(bool& ALargeur) {
        if (Suivre(0, u"NO_ACCESS_CONTROL")) {
            FPosition += 17;
            ALargeur = true;
            return true;
        }
        for (;;) {
            if (Suivre(0, u"AI") || Suivre(0, u"AR"))
                FPosition += 2;
            else if (Suivre(0, u"P"))
                FPosition += 1;
            else
                break;
        }
        while (FPosition < FTexte.size() && FTexte[FPosition] == u'(') {
            const qsizetype fin = FTexte.indexOf(u')', FPosition);
            if (fin < 0)
                return false;
            const QStringList champs = FTexte.mid(FPosition + 1, fin - FPosition - 1).split(u';');
            if (champs.size() != 6 || !EstTypeEntree(champs[0]) || !EstIdentifiantComplet(champs[5]))
                return false;
            if ((champs[0] == u"A" || champs[0] == u"OA") && !EstProprietaireOuSysteme(champs[5]))
                ALargeur = true;
            FPosition = fin + 1;
        }
        return true;
    }

    static bool EstIdentifiantComplet(const QString& ATexte) {
        TLecteurDescripteur lecteur(ATexte);
        return !lecteur.LireIdentifiant().isEmpty() && lecteur.FPosition == ATexte.size();
    }

    static bool EstTypeEntree(const QString& AType) {
        static const QStringList types = {QStringLiteral("A"),  QStringLiteral("D"),  QStringLiteral("OA"),
                                          QStringLiteral("OD"), QStringLiteral("AU"), QStringLiteral("AL"),
                                          QStringLiteral("OU"), QStringLiteral("OL"), QStringLiteral("ML")};
        return types.contains(AType);
    }

    // Trustees the owner of the file already stands for: the system, the administrators, the owner.
    static bool EstProprietaireOuSysteme(const QString& AIdentifiant) {
        static const QStringList identifiants = {QStringLiteral("SY"),       QStringLiteral("BA"),
                                                 QStringLiteral("OW"),       QStringLiteral("CO"),
                                                 QStringLiteral("S-1-5-18"), QStringLiteral("S-1-5-32-544"),
                                                 QStringLiteral("S-1-3-4"),  QStringLiteral("S-1-3-0")};
        return identifiants.contains(AIdentifiant);
    }

    const QString& FTexte;
    qsizetype FPosition = 0;
};

} // namespace

TDroitsWindows::TDroitsWindows(const QString& ADescripteur, bool ALibererAZero) : TObjetInterfacable(ALibererAZero) {
    bool largeur = false;
    if (!TLecteurDescripteur(ADescripteur).Lire(largeur))
        CreerExceptionSysteme(QStringLiteral("Le descripteur de sécurité n'a pas pu être créé [0x%0:.8x] : %1:s"),
                              EINVAL)
            ->Raise();
    FPermissions = largeur ? 0640 : 0600;
}

bool TDroitsWindows::Appliquer(const QString& AChemin) const {
    return ::chmod(QFile::encodeName(AChemin).constData(), mode_t(FPermissions)) == 0;
}

} // namespace zv
