#include "model/resources/ressources.h"

#include "model/documents/maquettes.h"
#include "model/families/genrefamilles.h"
#include "model/parameters/note.h"
#include "model/parameters/parametresbase.h"
#include "model/references/listesreference.h"
#include "model/resources/sites.h"
#include "model/users/copiesutilisateurs.h"

#include <algorithm>

namespace zv {

TXiRessource::TXiRessource(const TTablesRessource& ATables) : FTables(ATables) {
    const auto champs = [](std::initializer_list<const char*> ANoms) {
        QStringList liste;
        for (const char* nom : ANoms)
            liste.append(QString::fromLatin1(nom));
        return liste;
    };
    FIndexGenre = CreerIndex(false, champs({"Genre"}));
    CreerIndex(false, champs({"Genre", "Nom", "Prenom", "Code"}));
    FIndexGenreCodeNom = CreerIndex(false, champs({"Genre", "Code", "Nom"}));
    CreerIndex(false, champs({"Genre", "Prenom", "Nom"}));
    CreerIndex(false, champs({"Genre", "Email"}));
    CreerIndex(false, champs({"Nom"}));
    FIndexGenreNomCode = CreerIndex(false, champs({"Genre", "Nom", "Code"}));
    CreerIndex(false, champs({"Genre", "Ident"}));
    CreerIndex(false, champs({"Genre", "Code"}));
    CreerIndex(false, champs({"Identifiant"}));
    CreerIndex(false, champs({"LibelleLong"}));
    FIndexGenreIdentifiant = CreerIndex(false, champs({"Genre", "Identifiant"}));
    FIndexProprietaire = CreerIndex(false, champs({"Proprietaire"}));
    CreerIndex(false, champs({"Adresse.Ville"}));
    CreerIndex(false, champs({"Adresse.NumeroPays"}));
    CreerIndex(false, champs({"Genre", "Telephone.Portable.Indicatif"}));
    CreerIndex(false, champs({"EffectifSaisi", "Nom", "Code"}));
    CreerIndex(false, champs({"NumeroAutorisation"}));
    CreerIndex(false, champs({"NumeroCalendrier"}));
    CreerIndex(false, champs({"NumeroCivilite"}));
    CreerIndex(false, champs({"CoutHoraire"}));
    CreerIndex(false, champs({"NumeroPhoto"}));
    CreerIndex(false, champs({"NumeroMaquetteBulletin"}));
    CreerIndex(false, champs({"NumeroMaquetteReleve"}));
    CreerIndex(false, champs({"Adresse.NumeroProvince"}));
    CreerIndex(false, champs({"NumeroSite"}));
    CreerIndex(false, champs({"NumeroStatut"}));
}

void TXiRessource::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    const std::pair<const char*, TXiClientServeur_*> references[] = {
        {"NumeroAutorisation", FTables.XiAutorisationProfesseur},
        {"NumeroCalendrier", FTables.XiCalendrier},
        {"NumeroCivilite", FTables.XiCivilite},
        {"Proprietaire", FTables.XiCopieUtilisateur},
        {"CoutHoraire", FTables.XiCoutHoraire},
        {"NumeroPhoto", FTables.XiFichierExterne},
        {"Adresse.Ville", FTables.XiLieu},
        {"NumeroMaquetteBulletin", FTables.XiMaquetteBulletin},
        {"NumeroMaquetteReleve", FTables.XiMaquetteReleve},
        {"Adresse.NumeroPays", FTables.XiPays},
        {"Adresse.NumeroProvince", FTables.XiProvince},
        {"NumeroSite", FTables.XiSite},
        {"NumeroStatut", FTables.XiStatutProfesseur},
    };
    for (const auto& [champ, table] : references)
        if (table)
            DeclarerReference(QString::fromLatin1(champ), table, true);
}

void TXiRessource::InitialiserArticle(TypeRessource& AArticle) {
    const TypeGenreRessource genre = AArticle.Genre;
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.Genre = genre;
    AArticle.DomaineModifie = TypeDomaine::Complet();
    if (FTables.XiCopieUtilisateur)
        AArticle.Proprietaire = FTables.XiCopieUtilisateur->NumeroCopieUtilisateurCourant();
    AArticle.EstPublie = true;
    const IDefautsRessource* defauts = FTables.Defauts;
    switch (genre) {
    case TypeGenreRessource::Professeur: {
        AArticle.NumeroCivilite = 0;
        TypeQuotitesStatut statut;
        if (defauts) {
            AArticle.NumeroStatut = defauts->StatutParDefaut();
            defauts->QuotitesDeStatut(AArticle.NumeroStatut, statut);
        }
        if (FTables.Configuration && FTables.Configuration->GetCFAActive())
            AArticle.QuotiteService = statut.Quotite;
        if (FTables.StatutProfesseur)
            AArticle.NombreMoisDeTravail = FTables.StatutProfesseur->GetNbMoisParDefaut();
        AArticle.QuotiteT1 = statut.T1;
        AArticle.QuotiteT2 = T2DeT1(statut, statut.T1);
        AArticle.QuotiteT3 = AArticle.QuotiteService - AArticle.QuotiteT1 - AArticle.QuotiteT2;
        AArticle.QuotiteT1MaxHebdo = statut.MaxT1ParSemaine;
        AArticle.QuotiteT1MaxCycle = statut.MaxT1ParCycle;
        if (FTables.Configuration)
            AArticle.Telephone.Portable.Indicatif = FTables.Configuration->GetIndicatifSMSDefaut();
        AArticle.AvecReceptionSMS = false;
        AArticle.AvecReceptionEMAIL = false;
        AArticle.NumeroAutorisation = defauts ? defauts->ProfilPredefini() : 0;
        break;
    }
    case TypeGenreRessource::Classe:
        if (defauts) {
            AArticle.NumeroCalendrier = defauts->CalendrierParDefaut();
            AArticle.NumeroMaquetteReleve = defauts->MaquetteReleveParDefaut();
            AArticle.NumeroMaquetteBulletin = defauts->MaquetteBulletinParDefaut();
        }
        AArticle.LiensSelonEleves = true;
        AArticle.ECTSAttributionParModule = true;
        AArticle.ECTSAvecRattrapage = false;
        if (FTables.Notation)
            AArticle.ECTSNoteSeuilRattrapage = uint16_t(
                DiviserSommeParEntier(ComposerSomme(uint32_t(FTables.Notation->GetBaremeNotation()), 0), 2));
        break;
    case TypeGenreRessource::Salle:
        AArticle.NombreSalles = 1;
        AArticle.Protection = TypeProtectionAcces::AccesLibre;
        AArticle.NumeroSite = FTables.XiSite ? FTables.XiSite->SiteParDefaut(usSalle) : 0;
        AArticle.AccessibleALAReservation = true;
        break;
    default:
        break;
    }
    AArticle.Couleur = cCouleurRessourceParDefaut;
}

void TXiRessource::InitialiserRessourceDeGenre(TypeRessource& AArticle, TypeGenreRessource AGenre) {
    AArticle.Genre = AGenre;
    InitialiserArticle(AArticle);
}

TypeRessourceEx TXiRessource::RessourceEx(uint32_t ANumero) const noexcept {
    const TypeRessource* ressource = Donnees(ANumero);
    if (!ressource)
        return {TypeGenreRessourceEx::InvalideEx, 0};
    return {GenreRessourceExDeGenreRessource(ressource->Genre), ANumero};
}

TypeEnsembleRessourceEx TXiRessource::EnsembleRessourceEx(const TCardinalDynArray& ANumeros) const {
    TRessourceExDynArray designations;
    designations.reserve(ANumeros.size());
    for (uint32_t numero : ANumeros)
        if (Existe(numero))
            designations.append(RessourceEx(numero));
    TypeEnsembleRessourceEx ensemble;
    ensemble.Assign(designations);
    return ensemble;
}

bool TXiRessource::EstProfesseurLimiteEnJoursParAn(uint32_t ANumero) const {
    const TypeRessource* ressource = Donnees(ANumero);
    return ressource && ressource->Genre == TypeGenreRessource::Professeur && ressource->JoursParAnMaximum >= 1;
}

TCardinalDynArray TXiRessource::NumerosParGenre(TypeGenreRessource AGenre) const {
    return NumerosDeCle(FIndexGenre, &TypeRessource::Genre, AGenre);
}

TypeEnsembleCardinal TXiRessource::NumerosParGenres(const TypeGenresRessource& AGenres) const {
    TCardinalDynArray numeros;
    for (int genre = 0; genre <= 7; ++genre)
        if (AGenres.Contient(TypeGenreRessource(genre)))
            numeros.append(NumerosParGenre(TypeGenreRessource(genre)));
    TypeEnsembleCardinal ensemble;
    ensemble.Assign(numeros);
    return ensemble;
}

int32_t TXiRessource::NombreRessourcesDeGenre(TypeGenreRessource AGenre) const {
    return int32_t(NumerosParGenre(AGenre).size());
}

TypeEnsembleCardinal TXiRessource::FiltrerParGenres(const TCardinalDynArray& ANumeros,
                                                    const TypeGenresRessource& AGenres) const {
    TCardinalDynArray numeros;
    for (uint32_t numero : ANumeros)
        if (EstDeGenres(numero, AGenres))
            numeros.append(numero);
    TypeEnsembleCardinal ensemble;
    ensemble.Assign(numeros);
    return ensemble;
}

TCardinalDynArray TXiRessource::RessourcesDeProprietaire(uint32_t ACopieUtilisateur) const {
    return NumerosDeCle(FIndexProprietaire, &TypeRessource::Proprietaire, ACopieUtilisateur);
}

TypeEnsembleCardinal TXiRessource::RessourcesDeCopieGroupe(uint32_t ACopieGroupe) const {
    TypeEnsembleCardinal ensemble;
    if (FTables.XiCopieUtilisateur)
        ensemble.Assign(
            NumerosDeCopieGroupe(*this, &TypeRessource::Proprietaire, *FTables.XiCopieUtilisateur, ACopieGroupe));
    return ensemble;
}

TCardinalDynArray TXiRessource::FiltrerParChamp(uint32_t TypeRessource::*AChamp, uint32_t AValeur,
                                                const TypeGenresRessource& AGenres) const {
    TCardinalDynArray numeros;
    ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    TCardinalDynArray resultat;
    for (uint32_t numero : numeros) {
        const TypeRessource* ressource = Donnees(numero);
        if (ressource->*AChamp == AValeur && AGenres.Contient(ressource->Genre))
            resultat.append(numero);
    }
    return resultat;
}

TCardinalDynArray TXiRessource::RessourcesDeCalendrier(uint32_t ACalendrier) const {
    return FiltrerParChamp(&TypeRessource::NumeroCalendrier, ACalendrier,
                           {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option});
}

TCardinalDynArray TXiRessource::ProfesseursDeCivilite(uint32_t ACivilite) const {
    return FiltrerParChamp(&TypeRessource::NumeroCivilite, ACivilite, {TypeGenreRessource::Professeur});
}

TCardinalDynArray TXiRessource::ProfesseursDeStatut(uint32_t AStatut) const {
    return FiltrerParChamp(&TypeRessource::NumeroStatut, AStatut, {TypeGenreRessource::Professeur});
}

TCardinalDynArray TXiRessource::ProfesseursDeAutorisation(uint32_t AProfil) const {
    return FiltrerParChamp(&TypeRessource::NumeroAutorisation, AProfil, {TypeGenreRessource::Professeur});
}

TCardinalDynArray TXiRessource::SallesDeSite(uint32_t ASite) const {
    return FiltrerParChamp(&TypeRessource::NumeroSite, ASite, {TypeGenreRessource::Salle});
}

QString TXiRessource::NomAvecCiviliteDeRessource(uint32_t ANumero, bool AAvecCivilite, bool AAvecPrenom) const {
    const TypeRessource* ressource = Donnees(ANumero);
    if (!ressource)
        return QString();
    if (ressource->Genre != TypeGenreRessource::Professeur)
        return ressource->Nom;
    QString nom = ressource->Nom;
    if (AAvecCivilite && FTables.XiCivilite && FTables.XiCivilite->Existe(ressource->NumeroCivilite))
        nom = FTables.XiCivilite->NomDeCivilite(ressource->NumeroCivilite) + QLatin1Char(' ') + nom;
    if (AAvecPrenom)
        nom += QLatin1Char(' ') + ressource->Prenom;
    return nom;
}

uint32_t TXiRessource::RessourceDeGenreEtIdentifiant(TypeGenreRessource AGenre, const QString& AIdentifiant) const {
    TypeRessource cle;
    cle.Genre = AGenre;
    cle.Identifiant = AIdentifiant;
    return FIndexGenreIdentifiant->ChercherNumero(&cle, 2);
}

QString TXiRessource::IdentifiantDeRessource(uint32_t ANumero) const {
    const TypeRessource* ressource = Donnees(ANumero);
    if (!ressource)
        return QString();
    return ressource->Identifiant.isEmpty() ? QStringLiteral(" ") : ressource->Identifiant;
}

QString TXiRessource::ExtraitMemoDeRessource(uint32_t ANumero, int32_t AMode, bool& ATronque, int32_t ANumeroLigne,
                                             const QString& ARemplacement) const {
    ATronque = false;
    const TypeRessource* ressource = Donnees(ANumero);
    if (!ressource)
        return QString();
    QString resultat;
    ExtraireTexteMemo(ressource->Memo, AMode, ATronque, ANumeroLigne, ARemplacement, resultat);
    return resultat;
}

bool TXiRessource::CorrectionAutoriseeDeRessource(uint32_t ANumero) const {
    const TypeRessource* ressource = Donnees(ANumero);
    return ressource && FTables.XiMaquetteBulletin &&
           FTables.XiMaquetteBulletin->CorrectionAutorisee(ressource->NumeroMaquetteBulletin);
}

} // namespace zv
