#include "model/people/personnel.h"

#include "model/references/listesreference.h"
#include "model/users/copiesutilisateurs.h"

#include <algorithm>

namespace zv {

QString LibelleEspacePointNet(TypeEspacePointNet AEspace) {
    switch (AEspace) {
    case TypeEspacePointNet::EPN_Secretariat:
        return QStringLiteral("Secrétariat");
    case TypeEspacePointNet::EPN_Appariteur:
        return QStringLiteral("Appariteur");
    default:
        return QString();
    }
}

QString LibelleGenrePersonnel(TypeGenrePersonnel AGenre) {
    switch (AGenre) {
    case TypeGenrePersonnel::GP_Appariteur:
        return QStringLiteral("Appariteur");
    case TypeGenrePersonnel::GP_CopieUtilisateur:
        return QStringLiteral("Utilisateur");
    default:
        return QString();
    }
}

namespace personnel {

TypeModeIndexation DeclarationIndexNom(void* ADonnees, const void* ARecord) {
    return static_cast<const TXiPersonnel_Base*>(ADonnees)->EstIndexeParNom(*static_cast<const TypePersonnel*>(ARecord))
               ? TypeModeIndexation::modeUnique
               : TypeModeIndexation::modeNonIndexe;
}

TypeModeIndexation DeclarationIndexTableExterne(void* ADonnees, const void* ARecord) {
    return static_cast<const TXiPersonnel_Base*>(ADonnees)->EstIndexeParTableExterne(
               *static_cast<const TypePersonnel*>(ARecord))
               ? TypeModeIndexation::modeUnique
               : TypeModeIndexation::modeNonIndexe;
}

} // namespace personnel

TXiPersonnel_Base::TXiPersonnel_Base(TXiCivilite* AXiCivilite, TXiCopieUtilisateur* AXiCopieUtilisateur)
    : FXiCivilite(AXiCivilite), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FIndexNom(CreerIndexDeclare({QStringLiteral("Nom"), QStringLiteral("Prenoms")}, &personnel::DeclarationIndexNom,
                                  this)),
      FIndexGenreTableExterne(CreerIndexDeclare({QStringLiteral("Genre"), QStringLiteral("NoTableExterne")},
                                                &personnel::DeclarationIndexTableExterne, this)),
      FIndexCivilite(CreerIndex(false, {QStringLiteral("NumeroCivilite")})),
      FIndexTableExterne(CreerIndex(false, {QStringLiteral("NoTableExterne")})) {}

void TXiPersonnel_Base::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCivilite"), FXiCivilite, true);
    DeclarerReference(QStringLiteral("NoTableExterne"), FXiCopieUtilisateur, true);
}

uint32_t TXiPersonnel_Base::PersonnelDeNom(const QString& ANom, const QString& APrenoms) const {
    if (ANom.isEmpty())
        return 0;
    TypePersonnel cle{};
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    return FIndexNom->ChercherNumero(&cle, 2);
}

uint32_t TXiPersonnel_Base::PersonnelDeTableExterne(TypeGenrePersonnel AGenre, uint32_t ANoTableExterne) const {
    if (AGenre == TypeGenrePersonnel::GP_Appariteur)
        return 0;
    TypePersonnel cle{};
    cle.Genre = AGenre;
    cle.NoTableExterne = ANoTableExterne;
    return FIndexGenreTableExterne->ChercherNumero(&cle, 2);
}

bool TXiPersonnel_Base::EstPersonnelDeGenre(uint32_t ANumero, TypeGenrePersonnel AGenre) const {
    const TypePersonnel* personnel = ArticleDeNumero(ANumero, cAbsentNil);
    return personnel && personnel->Genre == AGenre;
}

QString TXiPersonnel_Base::NomDePersonnel(uint32_t ANumero, bool AAvecCivilite, bool AAvecPrenom) const {
    const TypePersonnel* personnel = ArticleDeNumero(ANumero, cAbsentNil);
    if (!personnel)
        return QString();
    QString nom;
    if (AAvecCivilite && FXiCivilite && FXiCivilite->ArticleDeNumero(personnel->NumeroCivilite, cAbsentNil))
        nom = FXiCivilite->NomDeCivilite(personnel->NumeroCivilite) + QLatin1Char(' ');
    nom += personnel->Nom;
    if (AAvecPrenom)
        nom += QLatin1Char(' ') + personnel->Prenoms;
    return nom;
}

TypeListeCardinal TXiPersonnel_Base::Appariteurs() const {
    TCardinalDynArray numeros;
    ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    TypeListeCardinal appariteurs;
    for (uint32_t numero : numeros)
        if (Donnees(numero)->Genre == TypeGenrePersonnel::GP_Appariteur)
            appariteurs.Append(numero);
    return appariteurs;
}

} // namespace zv
