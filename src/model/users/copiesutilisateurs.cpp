#include "model/users/copiesutilisateurs.h"

#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"

namespace zv {

TXiCopieGroupeUtilisateur::TXiCopieGroupeUtilisateur()
    : FIndexNom(CreerIndex(false, {QStringLiteral("Nom")})),
      FIndexOriginal(CreerIndex(false, {QStringLiteral("NoOriginal")})) {}

uint32_t TXiCopieGroupeUtilisateur::CopieGroupeParNom(const QString& ANom) const {
    return ANom.isEmpty() ? 0 : NumeroDeCle(FIndexNom, &TypeCopieGroupeUtilisateur::Nom, ANom);
}

TXiCopieUtilisateur::TXiCopieUtilisateur(std::function<uint32_t()> AUtilisateurConnecte)
    : FUtilisateurConnecte(std::move(AUtilisateurConnecte)),
      FIndexNomPrenom(CreerIndex(false, {QStringLiteral("Nom"), QStringLiteral("Prenom")})),
      FIndexOriginal(CreerIndex(false, {QStringLiteral("NoOriginal")})),
      FIndexGroupe(CreerIndex(false, {QStringLiteral("NoCopieGroupe")})) {}

uint32_t TXiCopieUtilisateur::NumeroCopieDeUtilisateur(uint32_t AUtilisateur) const {
    return AUtilisateur == 0 ? 0 : NumeroDeCle(FIndexOriginal, &TypeCopieUtilisateur::NoOriginal, AUtilisateur);
}

uint32_t TXiCopieUtilisateur::CopieParNomPrenom(const QString& ANom, const QString& APrenom) const {
    if (ANom.isEmpty())
        return 0;
    TypeCopieUtilisateur cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return FIndexNomPrenom->ChercherNumero(&cle, 2);
}

uint32_t TXiCopieUtilisateur::NumeroCopieUtilisateurCourant() const {
    return NumeroCopieDeUtilisateur(FUtilisateurConnecte ? FUtilisateurConnecte() : 0);
}

QString TXiCopieUtilisateur::CiviliteNomPrenom(uint32_t ACopie) const {
    const TypeCopieUtilisateur* copie = ArticleDeNumero(ACopie, cAbsentNil);
    if (!copie || copie->Nom.isEmpty())
        return {};
    QString civilite;
    if (const TXiUtilisateur* utilisateurs = TableUtilisateursCourante())
        civilite = ChampDeNumero(*utilisateurs, copie->NoOriginal, &TypeUtilisateur::Civilite);
    return Trim(QString(civilite + Format(QStringLiteral(" %s %s"), {copie->Nom, copie->Prenom})));
}

} // namespace zv
