#include "preferences/base/supnetbaseutilisateur.h"

#include "application/session/utilisateurconnecte.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/messagesimple.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "model/base/basexizv.h"
#include "model/links/liensressources.h"
#include "model/resources/ressources.h"
#include "preferences/bags/proprietesavecetats.h"
#include "preferences/base/definitionimpressionzv.h"
#include "preferences/columns/supcolon.h"
#include "preferences/extraction/extractioncours.h"
#include "preferences/extraction/extractionelements.h"
#include "preferences/user/parametresutilisateur.h"
#include "preferences/visibility/optionsvisibilite.h"
#include "preferences/visibility/outilsvisibilite.h"
#include "preferences/visibility/visibilite.h"
#include "queries/resources/requetessalles.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <array>

namespace zv {

namespace supnetbaseutilisateur {

constexpr int32_t cMarqueur = 20565;

// The skin's colour sets and the display engine's work groups come with the desktop; until then
// the defaults of the colour properties are these.
struct TypeCouleursParDefaut {
    const char* JeuBoite;      // colour set 1 of the skin
    const char* JeuFicheCours; // colour set 3 of the skin
    int32_t CouleurPremierGroupe;
    std::array<std::pair<const char*, const char*>, 6> Groupes; // work group, its colour set
};
constexpr TypeCouleursParDefaut cCouleursParDefaut{
    "Souris",
    "Souris",
    0xBBABAD, // the middle shade of "Ardoise", the first work group's
    {{{"PLANNINGS", "Ardoise"},
      {"ETATS", "Ardoise"},
      {"NOTATION", "Ardoise"},
      {"ABSENCES", "Ardoise"},
      {"STAGES", "Ardoise"},
      {"COURRIERSSMS", "Ardoise"}}}};

constexpr int32_t cCouleurDomaine = 15790320; // F0F0F0

bool EstTDOuOption(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// The print definitions, when the print engine registered them.
Ref<IDefinitionImpressionZV> DefinitionsImpression() {
    Ref<IDefinitionImpressionZV> definitions;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions())
        TSingletonDictionnaireExtensions::TryGet(definitions);
    return definitions;
}

void ReinitialiserDefinitionsImpression() {
    if (const Ref<IDefinitionImpressionZV> definitions = DefinitionsImpression())
        definitions->Reinitialiser();
}

// The column choices of every list, from the catalogues' defaults for the user's access.
void ReinitialiserColonnesListes() {
    InitialiserInfosColonnesParDefaut(TModeAcces::ModeAcces(), false);
}

// The eye marks of the older streams, in their order: the kinds every such stream holds, then
// those added with 11.0.0.
constexpr TypeGenreVisibilite cGenresAvant12_0[] = {
    TypeGenreVisibilite::GV_Matiere,     TypeGenreVisibilite::GV_Ressource,   TypeGenreVisibilite::GV_Eleve,
    TypeGenreVisibilite::GV_Module,      TypeGenreVisibilite::GV_Cursus,      TypeGenreVisibilite::GV_ModeleCours,
    TypeGenreVisibilite::GV_Famille,     TypeGenreVisibilite::GV_Calendrier};
constexpr TypeGenreVisibilite cGenresDepuis11_0_0[] = {
    TypeGenreVisibilite::GV_Entreprise, TypeGenreVisibilite::GV_MaitreDeStage, TypeGenreVisibilite::GV_PeriodeNotation,
    TypeGenreVisibilite::GV_PanneauLumineux};

void LireVisibiliteAvant12_0(TVisibilite& AVisibilite, TypeGenreVisibilite AGenre, IFormatter& AFormateur,
                             const TypeVersion& AVersion) {
    if (TVisibiliteElements* elements = AVisibilite.VisibiliteElementsDeGenre(AGenre)) {
        elements->LireAvant12_0(&AFormateur, AVersion);
        return;
    }
    // A kind this base does not follow: its block is passed over.
    const uint32_t nombre = outilsvisibilite::LireCardinal(AFormateur);
    outilsvisibilite::SauterElements(AFormateur, nombre, outilsvisibilite::LireCardinal(AFormateur));
}

} // namespace supnetbaseutilisateur

using namespace supnetbaseutilisateur;

TypeVersion VersionParametresUtilisateurs() {
    return TypeVersion::Create({12, 0, 2, 7});
}

bool LireVersionParametresUtilisateurs(TBinaryFormatter& AFormateur, TypeVersion& AVersion) {
    TStream* flux = AFormateur.GetFlux();
    if (!flux)
        return false;
    const int64_t debut = flux->GetPosition();
    std::array<int32_t, 8> entiers{};
    const int64_t disponibles = std::min<int64_t>(flux->GetSize() - debut, int64_t(sizeof(entiers)));
    if (disponibles < 5 * int64_t(sizeof(int32_t)))
        return false;
    flux->ReadBuffer(entiers.data(), disponibles);
    flux->SetPosition(debut);
    // The integers are little-endian, as the formatter writes them.
    for (int32_t& e : entiers)
        e = qFromLittleEndian(e);
    std::array<int32_t, 4> numeros{};
    if (entiers[0] == cMarqueur)
        numeros = {entiers[1], entiers[2], entiers[3], entiers[4]};
    else if (disponibles == int64_t(sizeof(entiers)))
        numeros = {entiers[0], entiers[1], entiers[2], entiers[7]};
    else
        return false;
    std::vector<uint8_t> version;
    for (const int32_t n : numeros) {
        if (n < 0 || n > 255)
            return false;
        version.push_back(uint8_t(n));
    }
    AVersion = TypeVersion::Create(std::move(version));
    return true;
}

TSupNetBaseUtilisateur::TSupNetBaseUtilisateur(int32_t APosition, TBaseXiZV* ABaseXi,
                                               TListeNetFormatterClass* AFormatters, uint32_t AEtats)
    : TNetBaseClientServeurZV(APosition, ABaseXi, AFormatters, AEtats) {}

TSupNetBaseUtilisateur::~TSupNetBaseUtilisateur() = default;

bool TSupNetBaseUtilisateur::EstChargee() const {
    return TNetBaseClientServeurZV::EstChargee() && FParametresUtilisateursCharges;
}

void TSupNetBaseUtilisateur::FermerBase() {
    FParametresUtilisateursCharges = false;
    TNetBaseClientServeurZV::FermerBase();
}

void TSupNetBaseUtilisateur::ApresLecture(Ref<IErreur>& AErreur) {
    TNetBaseClientServeurZV::ApresLecture(AErreur);
    InitialiserParametresUtilisateurs();
}

void TSupNetBaseUtilisateur::InitialiserParametresUtilisateurs() {
    FParametresUtilisateur.reset();
    FParametresUtilisateur = std::make_unique<TParametresUtilisateur>(BaseXiZV(), &Invocateurs());
    TProprietesAvecEtats& couleurs = FParametresUtilisateur->Couleurs();
    couleurs.Affecter(QStringLiteral("Boite"), QString::fromUtf8(cCouleursParDefaut.JeuBoite));
    couleurs.Affecter(QStringLiteral("FicheCours"), QString::fromUtf8(cCouleursParDefaut.JeuFicheCours));
    couleurs.Affecter(QStringLiteral("AvecCouleurPersoFondGrille"), false);
    couleurs.Affecter(QStringLiteral("CouleurPersoFondGrille"), cCouleursParDefaut.CouleurPremierGroupe);
    couleurs.Affecter(QStringLiteral("Domaine"), cCouleurDomaine);
    for (const auto& [groupe, jeu] : cCouleursParDefaut.Groupes)
        couleurs.Affecter(QString::fromUtf8(groupe), QString::fromUtf8(jeu));
    if (Position() == 0) {
        ReinitialiserExtractionRelationsRessources();
        ReinitialiserColonnesListes();
        ReinitialiserDefinitionsImpression();
    }
}

void TSupNetBaseUtilisateur::ReinitialiserExtractionRelationsRessources() {
    TBaseXiZV* baseXi = BaseXiZV();
    if (!baseXi || !baseXi->XiRelationRessources || !FParametresUtilisateur)
        return;
    using G = TypeGenreRessource;
    TXiRelationRessources& relations = *baseXi->XiRelationRessources;
    const TParametresUtilisateur& parametres = *FParametresUtilisateur;
    TCardinalDynArray numeros;
    relations.ListeNumeros(numeros);
    for (const uint32_t numero : numeros) {
        const TypeRelationRessources* relation = relations.Donnees(numero);
        if (!relation)
            continue;
        const G genre1 = relation->GenreRessource1;
        const G genre2 = relation->GenreRessource2;
        bool extrait = true;
        if (EstTDOuOption(genre2))
            extrait = (genre1 == G::Groupe || genre1 == G::Classe) && parametres.AvecComposantes(genre1);
        else if (genre1 == G::Salle && genre2 == G::Salle) {
            if (relation->NumeroRessource1 != relation->NumeroRessource2)
                extrait = parametres.AvecComposantes(G::Salle);
            else if (baseXi->RequetesSalles && baseXi->RequetesSalles->EstGroupeDeSalles(relation->NumeroRessource1))
                extrait = parametres.AvecComposantes(G::Salle);
        } else if (genre1 == G::Groupe && genre2 == G::Classe)
            extrait = parametres.AvecComposantes(G::Groupe);
        if (relation->EstExtrait != extrait) {
            TypeRelationRessources copie = *relation;
            copie.EstExtrait = extrait;
            relations.EcrireArticleLocal(numero, copie);
        }
    }
}

void TSupNetBaseUtilisateur::LireParametresUtilisateurs(TBinaryFormatter& AFormateur) {
    if (Position() != 0)
        return;
    TypeVersion version;
    if (!LireVersionParametresUtilisateurs(AFormateur, version))
        return;
    if (!FParametresUtilisateur)
        InitialiserParametresUtilisateurs();
    if (version < TypeVersion::Create({9})) {
        InitialiserParametresUtilisateurs();
        MessageSimpleInformation(
            Format(QStringLiteral("Les paramètres utilisateurs vont être réinitialisé. La version '%0:s' est trop ancienne."),
                   {TypeVersion::Create(version, 2).EnChaine()}));
        return;
    }
    ReinitialiserDefinitionsImpression();
    TypeVersion versionLue;
    // A stream without marker holds preferences of a layout no longer read: the defaults stay.
    if (!FParametresUtilisateur->LireEntete(AFormateur, versionLue))
        return;
    FParametresUtilisateur->Lire(AFormateur, versionLue);
    LireExtractionRelationsRessources(AFormateur);
    if (versionLue < TypeVersion::Create({10, 0, 0})) {
        // Older programs kept these extractions here; programmes no longer have one.
        LireAncienneExtraction(AFormateur, &FParametresUtilisateur->ExtractionCours());
        LireAncienneExtraction(AFormateur, &FParametresUtilisateur->ExtractionEleves());
        LireAncienneExtraction(AFormateur, &FParametresUtilisateur->ExtractionDemandesReservation());
        LireAncienneExtraction(AFormateur, nullptr);
    }
    LireFinParametresUtilisateurs(AFormateur, versionLue);
    FParametresUtilisateursNonLus = false;
}

void TSupNetBaseUtilisateur::LireFinParametresUtilisateurs(TBinaryFormatter& AFormateur, const TypeVersion& AVersion) {
    if (Position() != 0)
        return;
    if (!FParametresUtilisateur)
        InitialiserParametresUtilisateurs();
    try {
        LireInfosColonnes(AFormateur, BaseXiZV() ? BaseXiZV()->XiFamille : nullptr);
    } catch (const Exception&) {
        ReinitialiserColonnesListes();
    }
    if (AVersion < TypeVersion::Create({12, 0})) {
        TVisibilite& visibilite = FParametresUtilisateur->Visibilite();
        for (const TypeGenreVisibilite genre : cGenresAvant12_0)
            LireVisibiliteAvant12_0(visibilite, genre, AFormateur, AVersion);
        if (AVersion >= TypeVersion::Create({11, 0, 0}))
            for (const TypeGenreVisibilite genre : cGenresDepuis11_0_0)
                LireVisibiliteAvant12_0(visibilite, genre, AFormateur, AVersion);
        visibilite.OptionsVisibilite()->LireAvant12_0(&AFormateur, AVersion);
    }
    if (const Ref<IDefinitionImpressionZV> definitions = DefinitionsImpression())
        definitions->LireDepuisFlux(AFormateur.GetFlux(), AVersion);
}

void TSupNetBaseUtilisateur::LireExtractionRelationsRessources(TBinaryFormatter& AFormateur) {
    TBaseXiZV* baseXi = BaseXiZV();
    int32_t nombre = 0;
    AFormateur.LireInteger(nombre);
    for (int32_t i = 0; i < nombre; ++i) {
        int32_t ident = 0;
        bool extrait = false;
        AFormateur.LireInteger(ident);
        AFormateur.LireBooleen(extrait);
        if (!baseXi || !baseXi->XiRelationRessources)
            continue;
        TXiRelationRessources& relations = *baseXi->XiRelationRessources;
        const uint32_t numero = relations.NumeroDepuisIdent(uint32_t(ident));
        const TypeRelationRessources* relation = numero ? relations.Donnees(numero) : nullptr;
        if (relation && relation->EstExtrait != extrait) {
            TypeRelationRessources copie = *relation;
            copie.EstExtrait = extrait;
            relations.EcrireArticleLocal(numero, copie);
        }
    }
}

void TSupNetBaseUtilisateur::LireAncienneExtraction(TBinaryFormatter& AFormateur, TExtractionElements* AExtraction) {
    int32_t nombre = 0;
    AFormateur.LireInteger(nombre);
    QList<std::pair<int32_t, bool>> paires;
    for (int32_t i = 0; i < nombre; ++i) {
        int32_t ident = 0;
        bool extrait = false;
        AFormateur.LireInteger(ident);
        AFormateur.LireBooleen(extrait);
        paires.append({ident, extrait});
    }
    TXiClientServeur_* table = AExtraction ? AExtraction->TableXi() : nullptr;
    if (!table)
        return;
    // Records not named take their default.
    AExtraction->ExtraireTousLesElements(true);
    for (const auto& [ident, extrait] : paires)
        if (const uint32_t numero = table->NumeroDepuisIdent(uint32_t(ident)))
            AExtraction->ExtraireElementNumero(numero, extrait);
}

void TSupNetBaseUtilisateur::EcrireParametresUtilisateurs(TBinaryFormatter& AFormateur) {
    if (Position() != 0)
        return;
    if (!FParametresUtilisateur)
        InitialiserParametresUtilisateurs();
    AFormateur.EcrireInteger(cMarqueur);
    for (const uint8_t n : VersionParametresUtilisateurs().Numeros)
        AFormateur.EcrireInteger(n);
    FParametresUtilisateur->Ecrire(AFormateur);
    EcrireExtractionRelationsRessources(AFormateur);
    EcrireInfosColonnes(AFormateur, BaseXiZV() ? BaseXiZV()->XiFamille : nullptr);
    if (const Ref<IDefinitionImpressionZV> definitions = DefinitionsImpression())
        definitions->EcrireDansFlux(AFormateur.GetFlux());
}

void TSupNetBaseUtilisateur::EcrireExtractionRelationsRessources(TBinaryFormatter& AFormateur) {
    TBaseXiZV* baseXi = BaseXiZV();
    TCardinalDynArray numeros;
    if (baseXi && baseXi->XiRelationRessources) {
        TXiRelationRessources& relations = *baseXi->XiRelationRessources;
        if (TIndexComparaison_* index = relations.IndexIdent())
            index->ListeNumeros(numeros);
        else
            relations.ListeNumeros(numeros);
    }
    AFormateur.EcrireInteger(int32_t(numeros.size()));
    for (const uint32_t numero : numeros) {
        const TypeRelationRessources* relation = baseXi->XiRelationRessources->Donnees(numero);
        AFormateur.EcrireInteger(int32_t(relation->Ident));
        AFormateur.EcrireBooleen(relation->EstExtrait);
    }
}

void TSupNetBaseUtilisateur::ApresLectureParametresUtilisateurs() {
    FParametresUtilisateursCharges = true;
    FParametresUtilisateursNonLus = false;
}

} // namespace zv
