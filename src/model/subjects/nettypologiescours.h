#pragma once
// The stored declaration of the course typologies. Below 12.0.0 a typology also held a duration and
// whether presence is mandatory: once the course templates are read, they move onto templates.

#include "model/subjects/matieres.h"
#include "storage/units/convertisseurs.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

#include <QtCore/QHash>

namespace zv {

class TXiModeleCours;

enum class TypeAppelObligTypologieCoursAvant12_0_0 : uint8_t { aotcNonRenseignee, aotcOui, aotcNon };
ZV_ENUMERATION(TypeAppelObligTypologieCoursAvant12_0_0, aotcNonRenseignee, aotcNon)

struct TypeNetTypologieCours {
    uint32_t Ident = 0;
    TypeCouleurMatiere Couleur = 0;
    QString Nom;
};
ZV_ARTICLE(TypeNetTypologieCours, ZV_CHAMP(Ident), ZV_CHAMP(Couleur), ZV_CHAMP(Nom))

struct TypeNetTypologieCoursAvant12_0_0 {
    uint32_t Ident = 0;
    TypeCouleurMatiere Couleur = 0;
    QString Nom;
    int32_t Duree = 0;
    TypeAppelObligTypologieCoursAvant12_0_0 AppelObligatoire =
        TypeAppelObligTypologieCoursAvant12_0_0::aotcNonRenseignee;
};
ZV_ARTICLE(TypeNetTypologieCoursAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Couleur), ZV_CHAMP(Nom), ZV_CHAMP(Duree),
           ZV_CHAMP(AppelObligatoire))

// Run once after the course templates of a file before 12.0.0: each template takes the duration of
// its typology; each typology that no template uses gets a template "Modèle<n>" (the first n free
// from 1) with its duration and, when its presence was mandatory, a mandatory presence. Errors of
// the templates' service are swallowed.
class TReportDureeEtPresenceObligDeTypologieSurModeleCours
    : public TImplemente<TObjetInterfacable, IConvertisseurPostTable> {
    ZV_CLASSE(TReportDureeEtPresenceObligDeTypologieSurModeleCours, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TReportDureeEtPresenceObligDeTypologieSurModeleCours(TXiTypologieCours* AXiTypologie,
                                                         TXiModeleCours* AXiModeleCours)
        : TImplemente(true), FXiTypologie(AXiTypologie), FXiModeleCours(AXiModeleCours) {}

    // Under the typology's identifier, as read.
    void Enregistrer(uint32_t AIdentTypologie, int32_t ADuree, TypeAppelObligTypologieCoursAvant12_0_0 AAppel) {
        FDurees.insert(AIdentTypologie, ADuree);
        FAppels.insert(AIdentTypologie, AAppel);
    }
    Ref<IErreur> ExecuterPostTable(TClassXiCS AClasse) override;

private:
    TXiTypologieCours* FXiTypologie;
    TXiModeleCours* FXiModeleCours;
    QHash<uint32_t, int32_t> FDurees;
    QHash<uint32_t, TypeAppelObligTypologieCoursAvant12_0_0> FAppels;
};

class TNetTypologieCours : public TNetXiZVType<TypeTypologieCours, TypeNetTypologieCours> {
    ZV_CLASSE(TNetTypologieCours, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetTypologieCours& AArticleNet, TypeTypologieCours& AArticle, bool,
                        Ref<IErreur>&) override;
    void ArticleVersNet(const TypeTypologieCours& AArticle, TypeNetTypologieCours& AArticleNet, uint32_t,
                        Ref<IErreur>&) override;
};

class TNetTypologieCoursAvant12_0_0 : public TNetXiZVTypeAncien<TypeTypologieCours, TypeNetTypologieCoursAvant12_0_0> {
    ZV_CLASSE(TNetTypologieCoursAvant12_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

    // Set by InstancierNetTypologieCours; none without course templates.
    TReportDureeEtPresenceObligDeTypologieSurModeleCours* FReport = nullptr;

protected:
    void NetVersArticle(const TypeNetTypologieCoursAvant12_0_0& AArticleNet, TypeTypologieCours& AArticle, bool,
                        Ref<IErreur>&) override;
};

const TDeclarationNetXi& DeclarationNetTypologieCours();

// The typologies' stored table for the file version of ABase; below 12.0.0, when the base has course
// templates, the converter of their durations then runs after the templates' table. The stored
// table.
TNetXi* InstancierNetTypologieCours(TNetBase* ABase);

} // namespace zv
