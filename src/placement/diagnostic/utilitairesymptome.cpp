#include "placement/diagnostic/utilitairesymptome.h"

#include "model/base/basexizv.h"
#include "model/parameters/parametresplacement.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"

namespace zv {

ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeIntercours, u"Intercours");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeIndisp, u"Indisponibilité");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeVoeu, u"Voeu");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeIncompatibilite, u"Incompatibilité matière");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeMHJ, u"Max horaire par jour");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeMHH, u"Max horaire par semaine");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeDP, u"Pause déjeuner");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeFerie, u"Jour férié");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeS, u"Sites");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeMJA, u"Max jours/an");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeMJS, u"Max jours/semaine");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeMDJS, u"Max 1/2 jours/semaine");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendePauses, u"Pauses");
ZV_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_ImageLettreFerie, u"F");

namespace {

using S = TypeSymptome;
using GX = TypeGenreRessourceEx;

constexpr TypeGenresRessourcesEx cAucun{};
constexpr TypeGenresRessourcesEx cProf{GX::ProfesseurEx};
constexpr TypeGenresRessourcesEx cSalle{GX::SalleEx};
constexpr TypeGenresRessourcesEx cMatiere{GX::MatiereEx};
constexpr TypeGenresRessourcesEx cClassePartie{GX::ClasseEx, GX::PartieEx};
constexpr TypeGenresRessourcesEx cProfClassePartie{GX::ProfesseurEx, GX::ClasseEx, GX::PartieEx};
constexpr TypeGenresRessourcesEx cProfClassePartieSalle{GX::ProfesseurEx, GX::ClasseEx, GX::PartieEx, GX::SalleEx};
constexpr TypeGenresRessourcesEx cProfGroupeClassePartie{GX::ProfesseurEx, GX::GroupeEx, GX::ClasseEx, GX::PartieEx};
constexpr TypeGenresRessourcesEx cProfGroupeClassePartieSalle{GX::ProfesseurEx, GX::GroupeEx, GX::ClasseEx,
                                                              GX::PartieEx, GX::SalleEx};
constexpr TypeGenresRessourcesEx cGroupeClassePartieMatiere{GX::GroupeEx, GX::ClasseEx, GX::PartieEx, GX::MatiereEx};

struct TypeInfoSymptome {
    TypeGenresRessourcesEx Genres;
    TypeGenresRessourcesEx Concernes;
    const TChaineRessource* Legende; // none: no legend
    const char* Image;               // none: no picture
};

const TypeInfoSymptome& Info(TypeSymptome ASymptome) {
    static const TypeInfoSymptome cInfos[] = {
        /* _DAucune */ {cAucun, cAucun, nullptr, nullptr},
        /* _DOccupe */ {cProfClassePartieSalle, cProfGroupeClassePartieSalle, nullptr, nullptr},
        /* _DOccupeVerrouille */ {cProfClassePartieSalle, cProfGroupeClassePartieSalle, nullptr, nullptr},
        /* _DOccupeVerrouilleSouple */ {cProfClassePartieSalle, cProfGroupeClassePartieSalle, nullptr, nullptr},
        /* _DOccupeProtege */ {cProfClassePartieSalle, cProfGroupeClassePartieSalle, nullptr, nullptr},
        /* _DGroupeSature */ {cSalle, cSalle, nullptr, nullptr},
        /* _DEspacementCours */
        {cProfClassePartie, cProfGroupeClassePartie, &UtilitaireZV_Symptome_RS_LegendeIntercours, "Intercours"},
        /* _DIndispoCours */ {cMatiere, cMatiere, &UtilitaireZV_Symptome_RS_LegendeIndisp, nullptr},
        /* _DIndispoRessource */
        {cProfClassePartieSalle, cProfGroupeClassePartieSalle, &UtilitaireZV_Symptome_RS_LegendeIndisp, nullptr},
        /* _DVoeuCours */ {cMatiere, cMatiere, &UtilitaireZV_Symptome_RS_LegendeVoeu, nullptr},
        /* _DVoeuRessource */
        {cProfClassePartieSalle, cProfGroupeClassePartieSalle, &UtilitaireZV_Symptome_RS_LegendeVoeu, nullptr},
        /* _DMatieresIncompatibles */
        {cClassePartie, cGroupeClassePartieMatiere, &UtilitaireZV_Symptome_RS_LegendeIncompatibilite,
         "IncompatibiliteMatiere"},
        /* _DMaxHeureJourMatiere */
        {cClassePartie, cGroupeClassePartieMatiere, &UtilitaireZV_Symptome_RS_LegendeMHJ, "MaximumHoraireMatiereJour"},
        /* _DMaxHeureHebdoMatiere */
        {cClassePartie, cGroupeClassePartieMatiere, &UtilitaireZV_Symptome_RS_LegendeMHH, "MaximumHoraireMatiereHebdo"},
        /* _DDemiPension */
        {cProfClassePartie, cProfGroupeClassePartie, &UtilitaireZV_Symptome_RS_LegendeDP, "PauseDejeuner"},
        /* _DJourFerie */ {cMatiere, cAucun, &UtilitaireZV_Symptome_RS_LegendeFerie, "JourFerie"},
        /* _DMaxHeureJourRessource */
        {cProfClassePartie, cProfGroupeClassePartie, &UtilitaireZV_Symptome_RS_LegendeMHJ, "MaximumHoraireRessourceJour"},
        /* _DMaxHeureHebdoRessource */
        {cProfClassePartie, cProfGroupeClassePartie, &UtilitaireZV_Symptome_RS_LegendeMHH, "MaximumHoraireRessourceHebdo"},
        /* _DHorsGrille */ {cAucun, cAucun, nullptr, nullptr},
        /* _DSitesHeureTransition */
        {cProfClassePartie, cProfGroupeClassePartieSalle, &UtilitaireZV_Symptome_RS_LegendeS, "IncompatibiliteSite"},
        /* _DSitesDureeTrajet */
        {cProfClassePartie, cProfGroupeClassePartieSalle, &UtilitaireZV_Symptome_RS_LegendeS, "IncompatibiliteSite"},
        /* _DSitesNbTransitions */
        {cProfClassePartie, cProfGroupeClassePartieSalle, &UtilitaireZV_Symptome_RS_LegendeS, "IncompatibiliteSite"},
        /* _DMaxJoursAnnuelsRessource */ {cProf, cProf, &UtilitaireZV_Symptome_RS_LegendeMJA, "MaximumJoursParAn"},
        /* _DMaxJoursTravailles */ {cProf, cProf, &UtilitaireZV_Symptome_RS_LegendeMJS, "MaximumJoursParSemaine"},
        /* _DMaxDemiJoursTravailles */ {cProf, cProf, &UtilitaireZV_Symptome_RS_LegendeMDJS, "MaximumDemiJourParSemaine"},
        /* _DPauses */ {cMatiere, cAucun, &UtilitaireZV_Symptome_RS_LegendePauses, "Pauses"},
    };
    static_assert(std::size(cInfos) == size_t(S::_DPauses) + 1);
    static const TypeInfoSymptome cHors{cAucun, cAucun, nullptr, nullptr};
    return size_t(ASymptome) < std::size(cInfos) ? cInfos[size_t(ASymptome)] : cHors;
}

// The first value F gives that is not empty, over the symptoms of the set in order.
template <class T, class F>
T PremierDuPlusPetit(const TypeSymptomes& ASymptomes, F&& AValeur) {
    for (int s = 0; s <= int(S::_DPauses); ++s)
        if (ASymptomes.Contient(S(s)))
            if (T valeur = AValeur(S(s)); valeur != T())
                return valeur;
    return T();
}

// One record of the table has the field above 0.
template <class TTable, class TArticle>
bool UnArticleAvec(const TTable& ATable, int32_t TArticle::*AChamp) {
    TCardinalDynArray numeros;
    ATable.ListeNumeros(numeros);
    for (uint32_t numero : numeros)
        if (const TArticle* article = ATable.Donnees(numero); article && article->*AChamp > 0)
            return true;
    return false;
}

bool Rencontre(const TypeGenresRessourcesEx& A, const TypeGenresRessourcesEx& B) {
    return !(A & B).EstVide();
}

} // namespace

TypeGenresRessourcesEx GenresDuSymptome(TypeSymptome ASymptome) {
    return Info(ASymptome).Genres;
}

TypeGenresRessourcesEx GenresConcernesParSymptome(TypeSymptome ASymptome) {
    return Info(ASymptome).Concernes;
}

TypeGenresRessourcesEx GenresConcernesParSymptomes(const TypeSymptomes& ASymptomes) {
    TypeGenresRessourcesEx genres;
    for (int s = 0; s <= int(S::_DPauses); ++s)
        if (ASymptomes.Contient(S(s)))
            genres = genres | GenresConcernesParSymptome(S(s));
    return genres;
}

QString LegendeSymptome(TypeSymptome ASymptome) {
    const TChaineRessource* legende = Info(ASymptome).Legende;
    return legende ? legende->Texte() : QString();
}

QString LegendeSymptomes(const TypeSymptomes& ASymptomes) {
    return PremierDuPlusPetit<QString>(ASymptomes, [](S ASymptome) { return LegendeSymptome(ASymptome); });
}

QString ImageSymptome(TypeSymptome ASymptome) {
    const char* image = Info(ASymptome).Image;
    return image ? QString::fromLatin1(image) : QString();
}

QString ImageSymptomes(const TypeSymptomes& ASymptomes) {
    return PremierDuPlusPetit<QString>(ASymptomes, [](S ASymptome) { return ImageSymptome(ASymptome); });
}

uint32_t CouleurSymptome(TypeSymptome ASymptome) {
    switch (ASymptome) {
    case S::_DIndispoCours:
    case S::_DIndispoRessource: return cCouleurIndisponibilite;
    case S::_DVoeuCours:
    case S::_DVoeuRessource: return cCouleurVoeu;
    default: return 0;
    }
}

uint32_t CouleurSymptomes(const TypeSymptomes& ASymptomes) {
    return PremierDuPlusPetit<uint32_t>(ASymptomes, [](S ASymptome) { return CouleurSymptome(ASymptome); });
}

bool SymptomePertinent(TypeSymptome ASymptome, const TBaseXiZV& ABase, const TypeGenresRessourcesEx& AGenres) {
    const TParametresDemiPension* demiPension = ABase.ParametresDemiPension;
    switch (ASymptome) {
    case S::_DAucune: return false;
    case S::_DEspacementCours:
        return demiPension &&
               ((AGenres.Contient(GX::ProfesseurEx) && demiPension->GetEspacementMinimumProfesseur() > 0) ||
                (Rencontre(AGenres, cClassePartie) && demiPension->GetEspacementMinimumClasse() > 0));
    case S::_DMatieresIncompatibles: return ABase.XiRelationMatieres && ABase.XiRelationMatieres->NbArticles() > 0;
    case S::_DMaxHeureJourMatiere: return UnArticleAvec(*ABase.XiMatiere, &TypeMatiere::MaxHeuresJour);
    case S::_DMaxHeureHebdoMatiere: return UnArticleAvec(*ABase.XiMatiere, &TypeMatiere::MaxHeuresHebdo);
    case S::_DDemiPension: return demiPension && Rencontre(AGenres, demiPension->GetGenresRessources());
    case S::_DMaxHeureJourRessource: return UnArticleAvec(*ABase.XiRessource, &TypeRessource::MaxHeuresJour);
    case S::_DMaxHeureHebdoRessource: return UnArticleAvec(*ABase.XiRessource, &TypeRessource::MaxHeuresHebdo);
    case S::_DMaxJoursAnnuelsRessource: return UnArticleAvec(*ABase.XiRessource, &TypeRessource::JoursParAnMaximum);
    case S::_DMaxJoursTravailles: return UnArticleAvec(*ABase.XiRessource, &TypeRessource::JoursParSemaineMaximum);
    case S::_DMaxDemiJoursTravailles:
        return UnArticleAvec(*ABase.XiRessource, &TypeRessource::DemiJoursParSemaineMaximum);
    case S::_DSitesHeureTransition:
    case S::_DSitesDureeTrajet:
    case S::_DSitesNbTransitions: return ABase.ParametresSite && ABase.ParametresSite->EstActive();
    case S::_DPauses: return demiPension && demiPension->GetPauseActive(1);
    default: return int(ASymptome) <= int(S::_DPauses);
    }
}

TypeSymptomes SymptomesPertinents(const TBaseXiZV& ABase, const TypeGenresRessourcesEx& AGenres) {
    TypeSymptomes symptomes;
    for (int s = 0; s <= int(S::_DPauses); ++s)
        if (SymptomePertinent(S(s), ABase, AGenres))
            symptomes.Inclure(S(s));
    return symptomes;
}

// ---- TFiltreDiagnostics

int32_t TFiltreDiagnostics::AjouterCoche(bool ACochee, const TypeSymptomes& ASymptomes) {
    FCoches.push_back({ASymptomes, ACochee});
    if (ACochee)
        FDiagsCoches = FDiagsCoches | ASymptomes;
    return int32_t(FCoches.size()) - 1;
}

void TFiltreDiagnostics::Cocher(int32_t ACoche, bool ACochee) {
    TypeCoche& coche = FCoches.at(size_t(ACoche));
    coche.Cochee = ACochee;
    FDiagsCoches = ACochee ? FDiagsCoches | coche.Symptomes : FDiagsCoches - coche.Symptomes;
}

void TFiltreDiagnostics::SetDiagnosticsCoches(const TypeSymptomes& ASymptomes) {
    FDiagsCoches = {};
    for (TypeCoche& coche : FCoches) {
        coche.Cochee = !(coche.Symptomes & ASymptomes).EstVide();
        if (coche.Cochee)
            FDiagsCoches = FDiagsCoches | coche.Symptomes;
    }
}

int32_t TFiltreDiagnostics::NbCochesCochees() const noexcept {
    int32_t n = 0;
    for (const TypeCoche& coche : FCoches)
        n += coche.Cochee ? 1 : 0;
    return n;
}

} // namespace zv
