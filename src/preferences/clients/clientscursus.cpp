#include "preferences/clients/clientscursus.h"

#include "model/base/basexizv.h"
#include "model/curricula/cursus.h"
#include "model/families/familles.h"
#include "preferences/blocks/parametresaffichagetri.h"
#include "preferences/columns/supcolon.h"
#include "preferences/extraction/extractionelements.h"
#include "preferences/user/parametresutilisateur.h"
#include "preferences/visibility/visibilite.h"
#include "preferences/visibility/visibiliteelements.h"

#include <array>

namespace zv {
namespace clientscursus {
namespace {

constexpr TypeEnumereListe cListe = TypeEnumereListe::ListeAffichageCursus;

const std::array<const char*, 9> cNoms{"ColCursusBidon",        "ColCursusCode",     "ColCursusLibelle",
                                       "ColCursusFamille",      "ColCursusDuree",    "ColCursusPromotions",
                                       "ColCursusProprietaire", "ColCursusProfil",   "ColCursusVisible"};

TParametresUtilisateur* Parametres(TBaseXiZV* ABase) {
    return ABase ? ParametresUtilisateur(ABase) : nullptr;
}

} // namespace

QList<uint32_t> CursusSelonExtraction(int32_t AMode) {
    QList<uint32_t> cursus;
    TBaseXiZV* base = BaseXiZVCourante();
    TParametresUtilisateur* parametres = Parametres(base);
    if (!parametres)
        return cursus;
    const TVisibiliteElements* visibles = parametres->Visibilite().VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_Cursus);
    const TExtractionElements& extraction = parametres->ExtractionCursus();
    const TXiCursus& table = *base->XiCursus;
    for (uint32_t numero = 1; numero < table.ProchainNumero(); ++numero) {
        if (!table.Existe(numero) || (visibles && !visibles->LElementNumeroEstVisible(numero)))
            continue;
        const bool extrait = extraction.LElementNumeroEstExtrait(numero);
        if (AMode == 2 || (AMode == 0 && extrait) || (AMode == 1 && !extrait))
            cursus.append(numero);
    }
    return cursus;
}

QString NomColonneCursus(const TypeColonneAffichageCursus& AColonne) {
    const QString nom = QString::fromLatin1(cNoms[size_t(AColonne.GenreColonne)]);
    if (AColonne.GenreColonne != TypeColonneCursus::ColCursusFamille || AColonne.NumeroFamille == 0)
        return nom;
    const TBaseXiZV* base = BaseXiZVCourante();
    const TypeFamille* famille = base ? base->XiFamille->Donnees(AColonne.NumeroFamille) : nullptr;
    return nom + QLatin1Char('/') + QString::number(famille ? famille->Ident : 0);
}

QList<TypeColonneAffichageCursus> ColonnesAffichageCursus() {
    QList<TypeColonneAffichageCursus> colonnes;
    TBaseXiZV* base = BaseXiZVCourante();
    TParametresUtilisateur* parametres = Parametres(base);
    for (size_t genre = 0; genre < cNoms.size(); ++genre) {
        const auto colonne = TypeColonneAffichageCursus::Init(TypeColonneCursus(genre));
        if (colonne.GenreColonne == TypeColonneCursus::ColCursusFamille && base) {
            const TVisibiliteElements* visibles =
                parametres ? parametres->Visibilite().VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_Famille) : nullptr;
            for (const uint32_t famille : base->XiFamille->NumerosParGenre(TypeGenreFamilles::GF_Cursus)) {
                if (visibles && !visibles->LElementNumeroEstVisible(famille))
                    continue;
                const auto colonneFamille = TypeColonneAffichageCursus::Init(TypeColonneCursus::ColCursusFamille, famille);
                if (LaColonneEstVisible(cListe, NomColonneCursus(colonneFamille)))
                    colonnes.append(colonneFamille);
            }
        }
        if (LaColonneEstVisible(cListe, NomColonneCursus(colonne)))
            colonnes.append(colonne);
    }
    return colonnes;
}

TypeColonneAffichageCursus ColonneTriListeCursus() {
    const auto libelle = TypeColonneAffichageCursus::Init(TypeColonneCursus::ColCursusLibelle);
    TParametresUtilisateur* parametres = Parametres(BaseXiZVCourante());
    if (!parametres)
        return libelle;
    TParametresUtilisateurAffichageTri& tri = parametres->ParametresAffichageTri();
    const TypeColonneAffichageCursus colonne = tri.ChampsListeCursus();
    if (LaColonneEstVisible(cListe, NomColonneCursus(colonne)))
        return colonne;
    tri.SetChampsListeCursus(libelle);
    return libelle;
}

} // namespace clientscursus
Ref<IServiceCursus> ServiceCursusDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceCursus>(ABase);
}

Ref<IServiceModule> ServiceModuleDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceModule>(ABase);
}

namespace clientscursus {

using I = IServiceCursus;

bool Creer(const QString& ALibelle, const QString& ACode) {
    try {
        return RoutineCreationAvecCourant<I>(*BaseXiZVOuverte().XiCursus, [&](I& s, uint32_t& ANumeroCree) {
            s.Creer(ALibelle, ACode, ANumeroCree);
        });
    } catch (...) {
        return false;
    }
}

bool ModifierLibelle(uint32_t ACursus, const QString& ALibelle) {
    return RoutineSimple<I>([&](I& s) { s.ModifierLibelle(ACursus, ALibelle); });
}

bool ModifierCode(uint32_t ACursus, const QString& ACode) {
    return RoutineSimple<I>([&](I& s) { s.ModifierCode(ACursus, ACode); });
}

bool ModifierProprioTableau(const QList<uint32_t>& ACursus, uint32_t ACopieUtilisateur) {
    return RoutineTableau<I>(ACursus, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProprioTableau(SpanDe(ACursus), ACopieUtilisateur, AOption);
    });
}

} // namespace clientscursus

namespace clientsmodules {

using I = IServiceModule;

bool CreerAvecCode(const QString& ALibelle, const QString& ACode) {
    try {
        return RoutineCreationAvecCourant<I>(*BaseXiZVOuverte().XiModule, [&](I& s, uint32_t& ANumeroCree) {
            s.CreerAvecCode(ALibelle, ACode, ANumeroCree);
        });
    } catch (...) {
        return false;
    }
}

bool ModifierLibelle(uint32_t AModule, const QString& ALibelle) {
    return RoutineSimple<I>([&](I& s) { s.ModifierLibelle(AModule, ALibelle); });
}

bool ModifierCode(uint32_t AModule, const QString& ACode) {
    return RoutineSimple<I>([&](I& s) { s.ModifierCode(AModule, ACode); });
}

bool ModifierProprioTableau(const QList<uint32_t>& AModules, uint32_t ACopieUtilisateur) {
    return RoutineTableau<I>(AModules, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProprioTableau(SpanDe(AModules), ACopieUtilisateur, AOption);
    });
}

} // namespace clientsmodules
} // namespace zv
