#include "model/parameters/parametrestemps.h"

#include "foundation/serialisation/serialisation.h"
#include "foundation/time/calendrier.h"
#include "storage/sql/structuretable.h"

namespace zv {

TypeValeursTemps ValeursTempsParDefaut() {
    TypeValeursTemps valeurs;
    valeurs.PremiereDate = TMethodesCalendrier::LundiLePlusProche(TDateTime(std::trunc(Now().Valeur)));
    return valeurs;
}

TParametresTemps::TParametresTemps() : FJoursOuvres(std::make_unique<TJoursOuvres>()) {}

TParametresTemps::~TParametresTemps() = default;

void TParametresTemps::SetPremiereDate(TDateTime AValeur) {
    EcrireParametre(FPremiereDate, AValeur, opPremiereDate,
                    [&] { return TypeArgumentsParametres{CreerParametreDateTime(AValeur, QStringLiteral("APremiereDate"))}; },
                    QStringLiteral("PREMDATE"));
}

void TParametresTemps::SetDomaineVerrouillage(const TypeDomaine& AValeur) {
    EcrireParametre(FDomaineVerrouillage, AValeur, opDomaineVerrouillage, [&] {
        return TypeArgumentsParametres{
            CreerParametreInt64(int64_t(AValeur.Valeur()), QStringLiteral("ADomaineVerrouillage"))};
    }, QStringLiteral("DOMAINEVERROU"));
}

void TParametresTemps::SetClotureAutomatique(bool AValeur) {
    EcrireParametre(FClotureAutomatique, AValeur, opClotureAutomatique, [&] {
        return TypeArgumentsParametres{CreerParametreBooleen(AValeur, QStringLiteral("AClotureAutomatique"))};
    }, QStringLiteral("CLOTUREAUTO"));
}

void TParametresTemps::SetDateMajSMS(TDateTime AValeur) {
    EcrireParametre(FDateMajSMS, AValeur, opDateMajSMS,
                    [&] { return TypeArgumentsParametres{CreerParametreDateTime(AValeur, QStringLiteral("ADateMajSMS"))}; });
}

void TParametresTemps::SetPlacesParJour(int32_t AValeur) {
    EcrireParametre(FPlacesParJour, AValeur, opPlacesParJour,
                    [&] { return TypeArgumentsParametres{CreerParametreInteger(AValeur, QStringLiteral("APlacesParJour"))}; });
}

void TParametresTemps::SetHeuresParJour(int32_t AValeur) {
    EcrireParametre(FHeuresParJour, AValeur, opHeuresParJour,
                    [&] { return TypeArgumentsParametres{CreerParametreInteger(AValeur, QStringLiteral("AHeuresParJour"))}; });
}

TDateTime TParametresTemps::DerniereDate() const {
    return TJourZV::DateDuJourZVEtDeLaSemaineNumero(FPremiereDate, FJoursOuvres->RecupererLeDernierJour(), 52);
}

TDateTime TParametresTemps::DateFinDerniereSemaine() const {
    return TJourZV::DateDuJourZVEtDeLaSemaineNumero(FPremiereDate, TypeJourZV::ZV_Dimanche, 52);
}

TDateTime TParametresTemps::DateCouranteDansAnnee() const {
    return DateCouranteDansAnnee(Now());
}

TDateTime TParametresTemps::DateCouranteDansAnnee(TDateTime AMaintenant) const {
    if (AMaintenant < FPremiereDate)
        return FPremiereDate;
    const TDateTime derniere = DerniereDate();
    if (AMaintenant > derniere)
        return derniere;
    return AMaintenant;
}

int32_t TParametresTemps::PlacesParHeure() const {
    return FHeuresParJour > 0 ? FPlacesParJour / FHeuresParJour : 0;
}

int32_t TParametresTemps::NombrePlacesParSemaine() const {
    return FJoursOuvres ? FPlacesParJour * FJoursOuvres->Count() : 0;
}

void TParametresTemps::InitialiserTemps(const TypeValeursTemps& AValeurs) {
    FPremiereDate = AValeurs.PremiereDate;
    FDomaineVerrouillage = TypeDomaine();
    FClotureAutomatique = false;
    FDateMajSMS = Now();
    FPlacesParJour = AValeurs.PlacesParHeure * AValeurs.HeuresParJour;
    FHeuresParJour = AValeurs.HeuresParJour;
    FJoursOuvres->SetValeur(TJourZV::CardinalEnEnsembleJoursZV(AValeurs.JoursOuvres));
}

void TParametresTemps::Serialiser(IFormatter* AFormateur) {
    AFormateur->EcrireDateHeure(FPremiereDate.Valeur);
    AFormateur->EcrireInt64(int64_t(FDomaineVerrouillage.Valeur()));
    AFormateur->EcrireBooleen(FClotureAutomatique);
    AFormateur->EcrireDateHeure(FDateMajSMS.Valeur);
    AFormateur->EcrireInteger(FPlacesParJour);
    AFormateur->EcrireInteger(FHeuresParJour);
}

void TParametresTemps::Deserialiser(IFormatter* AFormateur) {
    AFormateur->LireDateHeure(FPremiereDate.Valeur);
    int64_t domaine = 0;
    AFormateur->LireInt64(domaine);
    FDomaineVerrouillage = TypeDomaine::DeValeur(uint64_t(domaine));
    AFormateur->LireBooleen(FClotureAutomatique);
    AFormateur->LireDateHeure(FDateMajSMS.Valeur);
    AFormateur->LireInteger(FPlacesParJour);
    AFormateur->LireInteger(FHeuresParJour);
}

void TParametresTemps::SerialiserRollback(IFormatter* AFormateur) {
    Serialiser(AFormateur);
    AFormateur->EcrireCardinal(TJourZV::EnsembleJoursZVEnCardinal(FJoursOuvres->GetValeur()));
}

void TParametresTemps::DeserialiserRollback(IFormatter* AFormateur) {
    Deserialiser(AFormateur);
    uint32_t jours = 0;
    AFormateur->LireCardinal(jours);
    FJoursOuvres->SetValeur(TJourZV::CardinalEnEnsembleJoursZV(jours));
}

void TParametresTemps::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    switch (ANumeroOperation) {
    case opPremiereDate: SetPremiereDate(ADictionnaire.GetDateTime(QStringLiteral("APremiereDate"))); break;
    case opDomaineVerrouillage:
        SetDomaineVerrouillage(TypeDomaine::DeValeur(uint64_t(ADictionnaire.GetInt64(QStringLiteral("ADomaineVerrouillage")))));
        break;
    case opClotureAutomatique: SetClotureAutomatique(ADictionnaire.GetBooleen(QStringLiteral("AClotureAutomatique"))); break;
    case opDateMajSMS: SetDateMajSMS(ADictionnaire.GetDateTime(QStringLiteral("ADateMajSMS"))); break;
    case opPlacesParJour: SetPlacesParJour(ADictionnaire.GetInteger(QStringLiteral("APlacesParJour"))); break;
    case opHeuresParJour: SetHeuresParJour(ADictionnaire.GetInteger(QStringLiteral("AHeuresParJour"))); break;
    default: break;
    }
}

TypeJourZV TRequetesParametresTemps::JourDePlace(int32_t APlace) const {
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    if (placesParJour <= 0 || APlace < 0)
        return TypeJourZV::ZV_Lundi;
    // The rank among the working days, whichever day the week's grid starts on.
    return FParametresTemps->JoursOuvres().IJourDansLaGrilleEnIJourZV(APlace / placesParJour);
}

int32_t TRequetesParametresTemps::NombrePlacesDeMinutes(int32_t AMinutes) const {
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    if (placesParHeure < 1 || placesParHeure > 60)
        return 0;
    return AMinutes / (60 / placesParHeure);
}

bool TParametresTemps::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASES_TEMPS");
    AStructure.Ajouter<TStructureChampDate>("PREMIEREDATE");
    AStructure.Ajouter<TStructureChampDomaine>("DOMAINEVERROUILLAGE");
    AStructure.Ajouter<TStructureChampBoolean>("CLOTUREAUTOMATIQUE");
    AStructure.Ajouter<TStructureChampChaine>("JOURSOUVRES", 84);
    AStructure.Ajouter<TStructureChampDate>("DATEMAJSMS");
    AStructure.Ajouter<TStructureChampInteger>("PLACESPARJOUR");
    AStructure.Ajouter<TStructureChampInteger>("HEURESPARJOUR");
    return true;
}

void TParametresTemps::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (ALigne > NombreLignes())
        return;
    AChamps.Remplir("PREMIEREDATE", FPremiereDate.Valeur);
    AChamps.Remplir("DOMAINEVERROUILLAGE", FDomaineVerrouillage);
    AChamps.Remplir("CLOTUREAUTOMATIQUE", FClotureAutomatique);
    AChamps.Remplir("JOURSOUVRES", FJoursOuvres->JoursEnChaine());
    AChamps.Remplir("DATEMAJSMS", FDateMajSMS.Valeur);
    AChamps.Remplir("PLACESPARJOUR", FPlacesParJour);
    AChamps.Remplir("HEURESPARJOUR", FHeuresParJour);
}

} // namespace zv
