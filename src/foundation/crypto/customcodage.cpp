#include "foundation/crypto/customcodage.h"

#include "foundation/crypto/chiffreuraes128.h"
#include "foundation/errors/exception.h"
#include "foundation/crypto/singletoncryptographiems.h"

#include <openssl/rand.h>

#include <array>

namespace zv {

namespace {

constexpr std::array cClasses = {TypePwdChar::tcNum, TypePwdChar::tcLet, TypePwdChar::tcMin, TypePwdChar::tcMaj,
                                 TypePwdChar::tcSpe};

[[noreturn]] void TropDeCaracteres() {
    throw ERangeError(QStringLiteral("Trop de caractères demandés pour les classes choisies"));
}

QChar Extraire(QString& AAlphabet, bool ASansRepetition) {
    if (AAlphabet.isEmpty())
        TropDeCaracteres();
    const int position = TCustomCodage::Tirage(int(AAlphabet.size()));
    const QChar c = AAlphabet[position];
    if (ASansRepetition)
        AAlphabet.remove(position, 1);
    return c;
}

} // namespace

QString TCustomCodage::Alphabet(TypePwdChar AClasse) {
    switch (AClasse) {
    case TypePwdChar::tcNum:
        return QStringLiteral("23456789");
    case TypePwdChar::tcLet:
        return QStringLiteral("abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ");
    case TypePwdChar::tcMin:
        return QStringLiteral("abcdefghjkmnpqrstuvwxyz");
    case TypePwdChar::tcMaj:
        return QStringLiteral("ABCDEFGHJKMNPQRSTUVWXYZ");
    case TypePwdChar::tcSpe:
        break;
    }
    return QStringLiteral("&$*%!?#@+=");
}

int TCustomCodage::Tirage(int ANombre) {
    if (ANombre <= 0)
        TropDeCaracteres();
    // Rejection keeps the draw uniform: values past the last whole multiple of ANombre are drawn again.
    const uint32_t limite = UINT32_MAX - UINT32_MAX % uint32_t(ANombre);
    uint32_t valeur;
    do {
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&valeur), sizeof valeur) != 1)
            throw EExceptionChiffrement(DerniereErreurCrypto());
    } while (valeur >= limite);
    return int(valeur % uint32_t(ANombre));
}

QString TCustomCodage::GetRandomString(int ANombreCaracteres, bool ASansRepetition, TypeEnsemblePwdChar APossibles,
                                       TypeEnsemblePwdChar AObligatoires) {
    TypeOccurencesPwdChar sansLimite;
    for (TypePwdChar classe : cClasses)
        sansLimite[classe] = -1;
    return GetRandomString(ANombreCaracteres, ASansRepetition, APossibles, AObligatoires, sansLimite);
}

QString TCustomCodage::GetRandomString(int ANombreCaracteres, bool ASansRepetition, TypeEnsemblePwdChar APossibles,
                                       TypeEnsemblePwdChar AObligatoires,
                                       const TypeOccurencesPwdChar& AOccurencesMax) {
    QString texte;
    if (ANombreCaracteres <= 0)
        return texte;

    if (AObligatoires.EstVide()) {
        QString reserve;
        for (TypePwdChar classe : cClasses)
            if (APossibles.Contient(classe))
                reserve += Alphabet(classe);
        if (ASansRepetition && reserve.size() < ANombreCaracteres)
            TropDeCaracteres();
        while (texte.size() < ANombreCaracteres)
            texte += Extraire(reserve, ASansRepetition);
        return texte;
    }

    TypeEnsemblePwdChar tirables = APossibles | AObligatoires;
    TypeEnsemblePwdChar obligatoires = AObligatoires;
    TypeEnsemblePwdChar manquantes = AObligatoires;
    TypeOccurencesPwdChar restants = AOccurencesMax;
    TTableauIndexe<TypePwdChar, QString> alphabets;
    for (TypePwdChar classe : cClasses) {
        alphabets[classe] = Alphabet(classe);
        // A class allowed no character is never drawn.
        if (restants[classe] == 0) {
            tirables.Exclure(classe);
            obligatoires.Exclure(classe);
            manquantes.Exclure(classe);
        }
    }
    auto nombre = [](const TypeEnsemblePwdChar& AEnsemble) {
        int n = 0;
        for (TypePwdChar classe : cClasses)
            n += AEnsemble.Contient(classe);
        return n;
    };

    while (texte.size() < ANombreCaracteres && !obligatoires.EstVide()) {
        if (nombre(manquantes) == ANombreCaracteres - texte.size()) {
            for (TypePwdChar classe : cClasses)
                if (manquantes.Contient(classe))
                    texte += Extraire(alphabets[classe], ASansRepetition);
            break;
        }
        int rang = Tirage(nombre(tirables));
        TypePwdChar classe = cClasses[0];
        for (TypePwdChar c : cClasses)
            if (tirables.Contient(c) && rang-- == 0) {
                classe = c;
                break;
            }
        texte += Extraire(alphabets[classe], ASansRepetition);
        manquantes.Exclure(classe);
        if (restants[classe] > 0)
            --restants[classe];
        if (restants[classe] == 0 || (ASansRepetition && alphabets[classe].isEmpty())) {
            tirables.Exclure(classe);
            obligatoires.Exclure(classe);
        }
    }
    return texte;
}

} // namespace zv
