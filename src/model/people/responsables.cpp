#include "model/people/responsables.h"

#include "foundation/text/conversiontexte.h"
#include "model/people/eleves.h"
#include "model/references/listesreference.h"

#include <algorithm>

namespace zv {

TXiResponsable_Base::TXiResponsable_Base(TXiCivilite* AXiCivilite, TXiLieu* AXiLieu, TXiPays* AXiPays,
                                         TXiProfession* AXiProfession, TXiProvince* AXiProvince,
                                         TXiSituation* AXiSituation)
    : FXiCivilite(AXiCivilite), FXiLieu(AXiLieu), FXiPays(AXiPays), FXiProfession(AXiProfession),
      FXiProvince(AXiProvince), FXiSituation(AXiSituation),
      FIndexNom(CreerIndex(true, {QStringLiteral("Nom"), QStringLiteral("Prenoms"), QStringLiteral("Adresse.Adresse1"),
                                  QStringLiteral("NumeroCivilite")})) {
    CreerIndex(false, {QStringLiteral("Adresse.Ville")});
    CreerIndex(false, {QStringLiteral("Adresse.NumeroPays")});
    CreerIndex(false, {QStringLiteral("TelephonePortable.Indicatif")});
    FIndexCivilite = CreerIndex(false, {QStringLiteral("NumeroCivilite")});
    FIndexProfession = CreerIndex(false, {QStringLiteral("NumeroProfession")});
    CreerIndex(false, {QStringLiteral("Adresse.NumeroProvince")});
    FIndexSituation = CreerIndex(false, {QStringLiteral("NumeroSituation")});
}

void TXiResponsable_Base::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCivilite"), FXiCivilite, true);
    DeclarerReference(QStringLiteral("Adresse.Ville"), FXiLieu, true);
    DeclarerReference(QStringLiteral("Adresse.NumeroPays"), FXiPays, true);
    DeclarerReference(QStringLiteral("NumeroProfession"), FXiProfession, true);
    DeclarerReference(QStringLiteral("Adresse.NumeroProvince"), FXiProvince, true);
    DeclarerReference(QStringLiteral("NumeroSituation"), FXiSituation, true);
}

uint32_t TXiResponsable_Base::ResponsableDeNom(const QString& ANom, const QString& APrenoms, const QString& AAdresse1,
                                               uint32_t ANumeroCivilite) const {
    TypeResponsable cle{};
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    cle.Adresse.Adresse1 = AAdresse1;
    cle.NumeroCivilite = ANumeroCivilite;
    return FIndexNom->ChercherNumero(&cle, 4);
}

bool TXiResponsable_Base::AuMoinsUnResponsableJoignable(const TCardinalDynArray& AResponsables,
                                                        bool AParInformation) const {
    return std::any_of(AResponsables.cbegin(), AResponsables.cend(), [&](uint32_t ANumero) {
        const TypeResponsable* responsable = ArticleDeNumero(ANumero, cAbsentNil);
        return responsable && (AParInformation ? responsable->DestinataireEnvoiInfo : responsable->SMSAutorise);
    });
}

bool TXiResponsable_Base::AuMoinsUnResponsableAvecEmail(const TCardinalDynArray& AResponsables) const {
    return std::any_of(AResponsables.cbegin(), AResponsables.cend(), [&](uint32_t ANumero) {
        const TypeResponsable* responsable = ArticleDeNumero(ANumero, cAbsentNil);
        return responsable && responsable->DestinataireEnvoiInfo && !Trim(responsable->EMail).isEmpty();
    });
}

TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base(TXiEleve* AXiEleve, TXiLienParente* AXiLienParente,
                                                                   TXiResponsable_Base* AXiResponsable)
    : FXiEleve(AXiEleve), FXiLienParente(AXiLienParente), FXiResponsable(AXiResponsable),
      FIndexEleveResponsable(CreerIndex(true, {QStringLiteral("NumeroEleve"), QStringLiteral("NumeroResponsable")})),
      FIndexResponsable(CreerIndex(false, {QStringLiteral("NumeroResponsable"), QStringLiteral("NumeroEleve")})),
      FIndexEleveNiveau(CreerIndex(true, {QStringLiteral("NumeroEleve"), QStringLiteral("Niveau")})),
      FIndexNiveau(CreerIndex(false, {QStringLiteral("Niveau")})),
      FIndexLienParente(CreerIndex(false, {QStringLiteral("NumeroLienParente")})) {}

void TXiRelationEleveResponsable_Base::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroEleve"), FXiEleve, false);
    DeclarerReference(QStringLiteral("NumeroLienParente"), FXiLienParente, true);
    DeclarerReference(QStringLiteral("NumeroResponsable"), FXiResponsable, false);
}

uint32_t TXiRelationEleveResponsable_Base::RelationDeEleveEtResponsable(uint32_t AEleve, uint32_t AResponsable) const {
    TypeRelationEleveResponsable cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroResponsable = AResponsable;
    return FIndexEleveResponsable->ChercherNumero(&cle, 2);
}

uint32_t TXiRelationEleveResponsable_Base::RelationDeEleveEtNiveau(uint32_t AEleve, uint32_t ANiveau) const {
    TypeRelationEleveResponsable cle{};
    cle.NumeroEleve = AEleve;
    cle.Niveau = ANiveau;
    return FIndexEleveNiveau->ChercherNumero(&cle, 2);
}

namespace responsables {

TypeListeCardinal ListeCroissante(TCardinalDynArray ANumeros) {
    std::sort(ANumeros.begin(), ANumeros.end());
    TypeListeCardinal liste;
    liste.Append(ANumeros);
    return liste;
}

} // namespace responsables

TypeListeCardinal TXiRelationEleveResponsable_Base::ResponsablesDeEleve(uint32_t AEleve) const {
    TCardinalDynArray responsables;
    for (uint32_t relation : RelationsDeEleve(AEleve))
        responsables.append(Donnees(relation)->NumeroResponsable);
    return responsables::ListeCroissante(std::move(responsables));
}

TypeListeCardinal TXiRelationEleveResponsable_Base::ElevesDeResponsable(uint32_t AResponsable) const {
    TCardinalDynArray eleves;
    for (uint32_t relation : RelationsDeResponsable(AResponsable))
        eleves.append(Donnees(relation)->NumeroEleve);
    return responsables::ListeCroissante(std::move(eleves));
}

TCardinalDynArray TXiRelationEleveResponsable_Base::ResponsablesDeNiveau(uint32_t ANiveau) const {
    if (ANiveau != 1 && ANiveau != 2)
        return {};
    TCardinalDynArray responsables;
    for (uint32_t relation : NumerosDeCle(FIndexNiveau, &TypeRelationEleveResponsable::Niveau, ANiveau))
        responsables.append(Donnees(relation)->NumeroResponsable);
    std::sort(responsables.begin(), responsables.end());
    responsables.erase(std::unique(responsables.begin(), responsables.end()), responsables.end());
    return responsables;
}

} // namespace zv
