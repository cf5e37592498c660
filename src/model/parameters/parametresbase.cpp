#include "model/parameters/parametresbase.h"

#include "application/identity/informationapplication.h"
#include "foundation/serialisation/serialisation.h"
#include "storage/sql/structuretable.h"

namespace zv {

namespace parametresbase {

const char* const cNomsAffichage[TParametresNotation::cNombreAffichages] = {
    "AProfService", "AMoyenneMatiere", "AAvecSousService", "AMoyenneSousService", "AAppreciationSousService",
    "AProfSousService", "AMatiereSousService"};

} // namespace parametresbase

using namespace parametresbase;

void TParametresNotation::SetBaremeNotation(int32_t AValeur) {
    EcrireParametre(FBaremeNotation, AValeur, opBaremeNotation, [&] {
        return TypeArgumentsParametres{CreerParametreInteger(AValeur, QStringLiteral("ABaremeNotation"))};
    });
}

void TParametresNotation::SetAffichage(TypeAffichageNotation AAffichage, bool AValeur) {
    EcrireParametre(FAffichages[AAffichage], AValeur, 1 + AAffichage, [&] {
        return TypeArgumentsParametres{CreerParametreBooleen(AValeur, QString::fromLatin1(cNomsAffichage[AAffichage]))};
    });
}

void TParametresNotation::SetHintRattrapage(const QString& AValeur) {
    EcrireParametre(FHintRattrapage, AValeur, opHintRattrapage, [&] {
        return TypeArgumentsParametres{CreerParametreString(AValeur, QStringLiteral("AHintRattrapage"))};
    });
}

int32_t TParametresNotation::BaremeParDefaut() {
    return PaysDistribution() == TypePaysDistribution::FRANCE ? 20 : 30;
}

void TParametresNotation::Serialiser(IFormatter* AFormateur) {
    AFormateur->EcrireInteger(FBaremeNotation);
    for (bool affichage : FAffichages)
        AFormateur->EcrireBooleen(affichage);
    AFormateur->EcrireChaine(FHintRattrapage);
}

void TParametresNotation::Deserialiser(IFormatter* AFormateur) {
    AFormateur->LireInteger(FBaremeNotation);
    for (bool& affichage : FAffichages)
        AFormateur->LireBooleen(affichage);
    AFormateur->LireChaine(FHintRattrapage);
}

void TParametresNotation::InitialiserNouvelleBase() {
    FBaremeNotation = BaremeParDefaut();
    FAffichages = {true, true, true, true, false, true, true};
    FHintRattrapage = QStringLiteral("ECTS accordés sur la base de la moyenne générale");
}

void TParametresNotation::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    if (ANumeroOperation == opBaremeNotation)
        SetBaremeNotation(ADictionnaire.GetInteger(QStringLiteral("ABaremeNotation")));
    else if (ANumeroOperation == opHintRattrapage)
        SetHintRattrapage(ADictionnaire.GetString(QStringLiteral("AHintRattrapage")));
    else if (ANumeroOperation >= 1 && ANumeroOperation <= cNombreAffichages)
        SetAffichage(TypeAffichageNotation(ANumeroOperation - 1),
                     ADictionnaire.GetBooleen(QString::fromLatin1(cNomsAffichage[ANumeroOperation - 1])));
}

void TParametresProprietes::SetVersionHebergee(bool AValeur) {
    EcrireParametre(FVersionHebergee, AValeur, opVersionHebergee, [&] {
        return TypeArgumentsParametres{CreerParametreBooleen(AValeur, QStringLiteral("AVersionHebergee"))};
    });
}

void TParametresProprietes::SetOptionsVS(TypeOptionsVS AValeur) {
    EcrireParametre(FOptionsVS, AValeur, opOptionsVS, [&] {
        return TypeArgumentsParametres{CreerParametreCardinal(uint32_t(AValeur), QStringLiteral("AOptionsVS"))};
    });
}

void TParametresProprietes::SetVerificationBaseNecessaire(bool AValeur) {
    EcrireParametre(FVerificationBaseNecessaire, AValeur, opVerificationBaseNecessaire, [&] {
        return TypeArgumentsParametres{CreerParametreBooleen(AValeur, QStringLiteral("AVerificationBaseNecessaire"))};
    });
}

void TParametresProprietes::SetDateDerniereModification(TDateTime AValeur) {
    EcrireSansEnregistrer(FDateDerniereModification, AValeur);
}

void TParametresProprietes::SetCarteIdentite(const QString& AValeur) {
    EcrireSansEnregistrer(FCarteIdentite, AValeur);
}

void TParametresProprietes::Serialiser(IFormatter* AFormateur) {
    AFormateur->EcrireBooleen(FVersionHebergee);
    AFormateur->EcrireCardinal(FOptionsVS);
    AFormateur->EcrireBooleen(FVerificationBaseNecessaire);
}

void TParametresProprietes::Deserialiser(IFormatter* AFormateur) {
    AFormateur->LireBooleen(FVersionHebergee);
    uint32_t options = 0;
    AFormateur->LireCardinal(options);
    FOptionsVS = TypeOptionsVS(options & 0xFF);
    AFormateur->LireBooleen(FVerificationBaseNecessaire);
}

void TParametresProprietes::SerialiserRollback(IFormatter* AFormateur) {
    Serialiser(AFormateur);
    AFormateur->EcrireDateHeure(FDateDerniereModification.Valeur);
    AFormateur->EcrireChaine(FCarteIdentite);
}

void TParametresProprietes::DeserialiserRollback(IFormatter* AFormateur) {
    Deserialiser(AFormateur);
    AFormateur->LireDateHeure(FDateDerniereModification.Valeur);
    AFormateur->LireChaine(FCarteIdentite);
}

void TParametresProprietes::InitialiserNouvelleBase() {
    FCarteIdentite.clear();
    FDateDerniereModification = TDateTime();
    FVersionHebergee = false;
    FOptionsVS = 0;
    FVerificationBaseNecessaire = true;
}

void TParametresProprietes::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    switch (ANumeroOperation) {
    case opVersionHebergee: SetVersionHebergee(ADictionnaire.GetBooleen(QStringLiteral("AVersionHebergee"))); break;
    case opOptionsVS: SetOptionsVS(TypeOptionsVS(ADictionnaire.GetCardinal(QStringLiteral("AOptionsVS")) & 0xFF)); break;
    case opVerificationBaseNecessaire:
        SetVerificationBaseNecessaire(ADictionnaire.GetBooleen(QStringLiteral("AVerificationBaseNecessaire")));
        break;
    default: break;
    }
}

void TParametresModificationTraduction::SetAvecRemplacement(bool AValeur) {
    EcrireParametre(FAvecRemplacement, AValeur, opAvecRemplacement, [&] {
        return TypeArgumentsParametres{CreerParametreBooleen(AValeur, QStringLiteral("AAvecRemplacement"))};
    });
}

void TParametresModificationTraduction::Serialiser(IFormatter* AFormateur) {
    AFormateur->EcrireBooleen(FAvecRemplacement);
}

void TParametresModificationTraduction::Deserialiser(IFormatter* AFormateur) {
    AFormateur->LireBooleen(FAvecRemplacement);
}

void TParametresModificationTraduction::AffecterDepuisDictionnaire(int32_t ANumeroOperation,
                                                                   const TDictionnaireParametres& ADictionnaire) {
    if (ANumeroOperation == opAvecRemplacement)
        SetAvecRemplacement(ADictionnaire.GetBooleen(QStringLiteral("AAvecRemplacement")));
}

bool GenreVisibiliteDeGenreListe(TypeGenreListe AGenreListe, TypeGenreVisibilite& AGenreVisibilite) {
    using L = TypeGenreListe;
    using V = TypeGenreVisibilite;
    AGenreVisibilite = V::GV_Matiere;
    switch (L(uint8_t(AGenreListe) & 0x7F)) {
    case L::GL_Matiere: AGenreVisibilite = V::GV_Matiere; return true;
    case L::GL_Module: AGenreVisibilite = V::GV_Module; return true;
    case L::GL_Professeur:
    case L::GL_Classe:
    case L::GL_Groupe:
    case L::GL_Salle: AGenreVisibilite = V::GV_Ressource; return true;
    case L::GL_Eleve: AGenreVisibilite = V::GV_Eleve; return true;
    case L::GL_Cursus: AGenreVisibilite = V::GV_Cursus; return true;
    case L::GL_Entreprise: AGenreVisibilite = V::GV_Entreprise; return true;
    case L::GL_MaitreDeStage: AGenreVisibilite = V::GV_MaitreDeStage; return true;
    case L::GL_CalendrierNotation: AGenreVisibilite = V::GV_PeriodeNotation; return true;
    case L::GL_PanneauLumineux: AGenreVisibilite = V::GV_PanneauLumineux; return true;
    default: return false;
    }
}

QString TexteSansPlusInitial(const QString& ATexte) {
    int debut = 0, fin = int(ATexte.size());
    while (debut < fin && ATexte[debut].unicode() <= ' ')
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= ' ')
        --fin;
    QString texte = ATexte.mid(debut, fin - debut);
    if (texte.startsWith(QLatin1Char('+')))
        texte.remove(0, 1);
    return texte;
}

// ---- SQL descriptions

namespace parametresbase {

const char* const cColonnesAffichage[TParametresNotation::cNombreAffichages] = {
    "PROFSERVICE", "MOYENNEMATIERE", "AVECSOUSSERVICE", "MOYENNESOUSSERVICE", "APPRECIATIONSOUSSERVICE",
    "PROFSOUSSERVICE", "MATIERESOUSSERVICE"};

} // namespace parametresbase

bool TParametresNotation::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASES_NOTATION");
    AStructure.Ajouter<TStructureChampInteger>("BAREMENOTATION");
    for (const char* nom : parametresbase::cColonnesAffichage)
        AStructure.Ajouter<TStructureChampBoolean>(nom);
    AStructure.Ajouter<TStructureChampChaine>("HINTRATTRAPAGE", 255);
    return true;
}

void TParametresNotation::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (ALigne > NombreLignes())
        return;
    AChamps.Remplir("BAREMENOTATION", FBaremeNotation);
    for (int i = 0; i < cNombreAffichages; ++i)
        AChamps.Remplir(parametresbase::cColonnesAffichage[i], FAffichages[i]);
    AChamps.Remplir("HINTRATTRAPAGE", FHintRattrapage);
}

bool TParametresModificationTraduction::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASES_MODIFTRADUC");
    AStructure.Ajouter<TStructureChampBoolean>("AVECREMPLACEMENT");
    return true;
}

void TParametresModificationTraduction::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (ALigne <= NombreLignes())
        AChamps.Remplir("AVECREMPLACEMENT", FAvecRemplacement);
}

} // namespace zv
