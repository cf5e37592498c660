#include "model/people/authentifiants.h"

#include "foundation/crypto/generateurfluxbrouillage.h"

namespace zv {

TXiAuthentifiant_Base::TXiAuthentifiant_Base()
    : FIndexLogin(CreerIndex(true, {QStringLiteral("Login"), QStringLiteral("GenreAuthentifiant"),
                                    QStringLiteral("GenreConnexion")})),
      FIndexIndividu(CreerIndex(true, {QStringLiteral("NumeroIndividu"), QStringLiteral("GenreAuthentifiant"),
                                       QStringLiteral("GenreConnexion")})) {
    CreerIndex(false, {QStringLiteral("GenreAuthentifiant"), QStringLiteral("GenreConnexion")});
    FIndexIndividuConnexion = CreerIndex(false, {QStringLiteral("NumeroIndividu"), QStringLiteral("GenreConnexion")});
}

void TXiAuthentifiant_Base::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReferenceParGenre(TypeInfo<TypeGenreConnexion>(), false, false, QStringLiteral("GenreConnexion"),
                              QStringLiteral("NumeroIndividu"));
}

uint32_t TXiAuthentifiant_Base::AuthentifiantDeLogin(const TypeLoginChiffre& ALogin,
                                                     TypeGenreAuthentifiant AGenreAuthentifiant,
                                                     TypeGenreConnexion AGenreConnexion) const {
    TypeAuthentifiant cle{};
    cle.Login = ALogin;
    cle.GenreAuthentifiant = AGenreAuthentifiant;
    cle.GenreConnexion = AGenreConnexion;
    return FIndexLogin->ChercherNumero(&cle, 3);
}

uint32_t TXiAuthentifiant_Base::AuthentifiantDeIndividu(uint32_t AIndividu, TypeGenreAuthentifiant AGenreAuthentifiant,
                                                        TypeGenreConnexion AGenreConnexion) const {
    TypeAuthentifiant cle{};
    cle.NumeroIndividu = AIndividu;
    cle.GenreAuthentifiant = AGenreAuthentifiant;
    cle.GenreConnexion = AGenreConnexion;
    return FIndexIndividu->ChercherNumero(&cle, 3);
}

TCardinalDynArray TXiAuthentifiant_Base::AuthentifiantsDeIndividu(uint32_t AIndividu,
                                                                  TypeGenreConnexion AGenreConnexion) const {
    TypeAuthentifiant cle{};
    cle.NumeroIndividu = AIndividu;
    cle.GenreConnexion = AGenreConnexion;
    TCardinalDynArray numeros;
    FIndexIndividuConnexion->ChercherTousNumeros(&cle, 2, numeros);
    return numeros;
}

uint32_t TXiAuthentifiant_Base::IndividuDeLogin(const QString& ALogin, TypeGenreConnexion AGenreConnexion) const {
    TypeLoginChiffre login;
    login.SetLoginEnClair(ALogin);
    const uint32_t numero = AuthentifiantDeLogin(login, TypeGenreAuthentifiant::GAut_Net, AGenreConnexion);
    return numero == 0 ? 0 : Donnees(numero)->NumeroIndividu;
}

QString TXiAuthentifiant_Base::LoginLibre(const QString& ABase, TypeGenreConnexion AGenreConnexion) const {
    QString base;
    base.reserve(ABase.size());
    for (QChar c : ABase)
        if (!c.isSpace())
            base.append(c);
    QString candidat = base;
    for (int suffixe = 2;; ++suffixe) {
        TypeLoginChiffre login;
        login.SetLoginEnClair(candidat);
        if (AuthentifiantDeLogin(login, TypeGenreAuthentifiant::GAut_Net, AGenreConnexion) == 0)
            return candidat;
        candidat = base + QString::number(suffixe);
    }
}

QString MotDePasseAleatoire(int32_t ALongueur) {
    static constexpr char cAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr uint32_t taille = sizeof cAlphabet - 1;
    // Draws above the last whole multiple of the alphabet are thrown away, so every character is
    // equally likely.
    constexpr uint32_t limite = uint32_t(0x100000000ULL / taille * taille - 1);
    const int32_t longueur = ALongueur > 0 ? ALongueur : 8;
    QString motDePasse;
    motDePasse.reserve(longueur);
    while (motDePasse.size() < longueur) {
        const uint32_t tirage = GraineAleatoire();
        if (tirage <= limite)
            motDePasse.append(QLatin1Char(cAlphabet[tirage % taille]));
    }
    return motDePasse;
}

} // namespace zv
