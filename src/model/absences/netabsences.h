#pragma once
// The stored declarations of the student absences (today's layout and those of files before
// 12.0.1, 12 and 10), the roll calls and the absence reasons with the eleven a base starts with.
// An absence read while the base changes its time grid moves to the new grid, or is dropped when
// its span has no counterpart there.

#include "model/absences/absences.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetAbsenceEleve {
    uint32_t Ident = 0;
    uint32_t SemaineDebut = 0;
    int32_t PlaceDebut = 0;
    uint32_t SemaineFin = 0;
    int32_t PlaceFin = 0;
    uint32_t IdentEleve = 0;
    bool Reglee = false;
    uint32_t IdentMotifAbsence = 0;
    uint32_t IdentLettreTypeEleve = 0;
    uint32_t IdentLettreTypeResponsable = 0;
    uint32_t IdentLettreTypeMaitreDeStage = 0;
    uint32_t IdentLettreTypeTuteur = 0;
    uint32_t IdentLettreTypeResponsableDeStage = 0;
    uint32_t IdentSMSTypeEleve = 0;
    uint32_t IdentSMSTypeResponsable = 0;
    int32_t CompteurLettresEnvoyees = 0;
    int32_t CompteurSMSEnvoyes = 0;
    TypeGenreModifiant GenreModifiant = TypeGenreModifiant::dmUtilisateur;
    uint32_t IdentModifiant = 0;
};
ZV_ARTICLE(TypeNetAbsenceEleve, ZV_CHAMP(Ident), ZV_CHAMP(SemaineDebut), ZV_CHAMP(PlaceDebut), ZV_CHAMP(SemaineFin),
           ZV_CHAMP(PlaceFin), ZV_CHAMP(IdentEleve), ZV_CHAMP(Reglee), ZV_CHAMP(IdentMotifAbsence),
           ZV_CHAMP(IdentLettreTypeEleve), ZV_CHAMP(IdentLettreTypeResponsable), ZV_CHAMP(IdentLettreTypeMaitreDeStage),
           ZV_CHAMP(IdentLettreTypeTuteur), ZV_CHAMP(IdentLettreTypeResponsableDeStage), ZV_CHAMP(IdentSMSTypeEleve),
           ZV_CHAMP(IdentSMSTypeResponsable), ZV_CHAMP(CompteurLettresEnvoyees), ZV_CHAMP(CompteurSMSEnvoyes),
           ZV_CHAMP(GenreModifiant), ZV_CHAMP(IdentModifiant))

// Files 12.0.0: no modifier.
struct TypeNetAbsenceEleveAvant12_0_1 {
    uint32_t Ident = 0;
    uint32_t SemaineDebut = 0;
    int32_t PlaceDebut = 0;
    uint32_t SemaineFin = 0;
    int32_t PlaceFin = 0;
    uint32_t IdentEleve = 0;
    bool Reglee = false;
    uint32_t IdentMotifAbsence = 0;
    uint32_t IdentLettreTypeEleve = 0;
    uint32_t IdentLettreTypeResponsable = 0;
    uint32_t IdentLettreTypeMaitreDeStage = 0;
    uint32_t IdentLettreTypeTuteur = 0;
    uint32_t IdentLettreTypeResponsableDeStage = 0;
    uint32_t IdentSMSTypeEleve = 0;
    uint32_t IdentSMSTypeResponsable = 0;
    int32_t CompteurLettresEnvoyees = 0;
    int32_t CompteurSMSEnvoyes = 0;
};
ZV_ARTICLE(TypeNetAbsenceEleveAvant12_0_1, ZV_CHAMP(Ident), ZV_CHAMP(SemaineDebut), ZV_CHAMP(PlaceDebut),
           ZV_CHAMP(SemaineFin), ZV_CHAMP(PlaceFin), ZV_CHAMP(IdentEleve), ZV_CHAMP(Reglee), ZV_CHAMP(IdentMotifAbsence),
           ZV_CHAMP(IdentLettreTypeEleve), ZV_CHAMP(IdentLettreTypeResponsable), ZV_CHAMP(IdentLettreTypeMaitreDeStage),
           ZV_CHAMP(IdentLettreTypeTuteur), ZV_CHAMP(IdentLettreTypeResponsableDeStage), ZV_CHAMP(IdentSMSTypeEleve),
           ZV_CHAMP(IdentSMSTypeResponsable), ZV_CHAMP(CompteurLettresEnvoyees), ZV_CHAMP(CompteurSMSEnvoyes))

// Files 10 and 11: no internship letters either.
struct TypeNetAbsenceEleveAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t SemaineDebut = 0;
    int32_t PlaceDebut = 0;
    uint32_t SemaineFin = 0;
    int32_t PlaceFin = 0;
    uint32_t IdentEleve = 0;
    bool Reglee = false;
    uint32_t IdentMotifAbsence = 0;
    uint32_t IdentLettreTypeEleve = 0;
    uint32_t IdentLettreTypeResponsable = 0;
    uint32_t IdentSMSTypeEleve = 0;
    uint32_t IdentSMSTypeResponsable = 0;
    int32_t CompteurLettresEnvoyees = 0;
    int32_t CompteurSMSEnvoyes = 0;
};
ZV_ARTICLE(TypeNetAbsenceEleveAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(SemaineDebut), ZV_CHAMP(PlaceDebut),
           ZV_CHAMP(SemaineFin), ZV_CHAMP(PlaceFin), ZV_CHAMP(IdentEleve), ZV_CHAMP(Reglee), ZV_CHAMP(IdentMotifAbsence),
           ZV_CHAMP(IdentLettreTypeEleve), ZV_CHAMP(IdentLettreTypeResponsable), ZV_CHAMP(IdentSMSTypeEleve),
           ZV_CHAMP(IdentSMSTypeResponsable), ZV_CHAMP(CompteurLettresEnvoyees), ZV_CHAMP(CompteurSMSEnvoyes))

// Files before 10: unsigned places, no reason.
struct TypeNetAbsenceEleveAvant10_0_0 {
    uint32_t Ident = 0;
    uint32_t SemaineDebut = 0;
    uint32_t PlaceDebut = 0;
    uint32_t SemaineFin = 0;
    uint32_t PlaceFin = 0;
    uint32_t IdentEleve = 0;
    bool Reglee = false;
    uint32_t IdentLettreTypeEleve = 0;
    uint32_t IdentLettreTypeResponsable = 0;
    uint32_t IdentSMSTypeEleve = 0;
    uint32_t IdentSMSTypeResponsable = 0;
    int32_t CompteurLettresEnvoyees = 0;
    int32_t CompteurSMSEnvoyes = 0;
};
ZV_ARTICLE(TypeNetAbsenceEleveAvant10_0_0, ZV_CHAMP(Ident), ZV_CHAMP(SemaineDebut), ZV_CHAMP(PlaceDebut),
           ZV_CHAMP(SemaineFin), ZV_CHAMP(PlaceFin), ZV_CHAMP(IdentEleve), ZV_CHAMP(Reglee),
           ZV_CHAMP(IdentLettreTypeEleve), ZV_CHAMP(IdentLettreTypeResponsable), ZV_CHAMP(IdentSMSTypeEleve),
           ZV_CHAMP(IdentSMSTypeResponsable), ZV_CHAMP(CompteurLettresEnvoyees), ZV_CHAMP(CompteurSMSEnvoyes))

struct TypeNetAppel {
    uint32_t Ident = 0;
    uint32_t IdentCours = 0;
    uint32_t Semaine = 0;
};
ZV_ARTICLE(TypeNetAppel, ZV_CHAMP(Ident), ZV_CHAMP(IdentCours), ZV_CHAMP(Semaine))

struct TypeNetMotifAbsence {
    uint32_t Ident = 0;
    int32_t Couleur = 0;
    QString Libelle;
    bool EstParDefaut = false;
    bool EstJustifie = false;
    uint32_t IdentLettreTypeEleve = 0;
    uint32_t IdentLettreTypeResponsable = 0;
    uint32_t IdentSMSTypeEleve = 0;
    uint32_t IdentSMSTypeResponsable = 0;
};
ZV_ARTICLE(TypeNetMotifAbsence, ZV_CHAMP(Ident), ZV_CHAMP(Couleur), ZV_CHAMP(Libelle), ZV_CHAMP(EstParDefaut),
           ZV_CHAMP(EstJustifie), ZV_CHAMP(IdentLettreTypeEleve), ZV_CHAMP(IdentLettreTypeResponsable),
           ZV_CHAMP(IdentSMSTypeEleve), ZV_CHAMP(IdentSMSTypeResponsable))

// Files 10.0.0: one letter and one SMS, the student's.
struct TypeNetMotifAbsenceAvant10_0_1 {
    uint32_t Ident = 0;
    int32_t Couleur = 0;
    QString Libelle;
    bool EstParDefaut = false;
    bool EstJustifie = false;
    uint32_t IdentLettreType = 0;
    uint32_t IdentSMSType = 0;
};
ZV_ARTICLE(TypeNetMotifAbsenceAvant10_0_1, ZV_CHAMP(Ident), ZV_CHAMP(Couleur), ZV_CHAMP(Libelle),
           ZV_CHAMP(EstParDefaut), ZV_CHAMP(EstJustifie), ZV_CHAMP(IdentLettreType), ZV_CHAMP(IdentSMSType))

template <class TNet>
class TNetAbsenceEleve_Base : public TNetXiZVType<TypeAbsenceEleve, TNet> {
public:
    using TNetXiZVType<TypeAbsenceEleve, TNet>::TNetXiZVType;

    // An older file: the reasons get their initial rows before the first absence needs them.
    void AvantLecture(Ref<IErreur>& AErreur) override;

protected:
    void NetVersArticle(const TNet& AArticleNet, TypeAbsenceEleve& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeAbsenceEleve& AArticle, TNet& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetAbsenceEleve : public TNetAbsenceEleve_Base<TypeNetAbsenceEleve> {
    ZV_CLASSE(TNetAbsenceEleve, TNetXiZV)
public:
    using TNetAbsenceEleve_Base::TNetAbsenceEleve_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;
};

class TNetAbsenceEleveAvant12_0_1 : public TNetAbsenceEleve_Base<TypeNetAbsenceEleveAvant12_0_1> {
    ZV_CLASSE(TNetAbsenceEleveAvant12_0_1, TNetXiZV)
public:
    using TNetAbsenceEleve_Base::TNetAbsenceEleve_Base;
};

class TNetAbsenceEleveAvant12_0_0 : public TNetAbsenceEleve_Base<TypeNetAbsenceEleveAvant12_0_0> {
    ZV_CLASSE(TNetAbsenceEleveAvant12_0_0, TNetXiZV)
public:
    using TNetAbsenceEleve_Base::TNetAbsenceEleve_Base;
};

class TNetAbsenceEleveAvant10_0_0 : public TNetAbsenceEleve_Base<TypeNetAbsenceEleveAvant10_0_0> {
    ZV_CLASSE(TNetAbsenceEleveAvant10_0_0, TNetXiZV)
public:
    using TNetAbsenceEleve_Base::TNetAbsenceEleve_Base;
};

class TNetAppel : public TNetXiZVType<TypeAppel, TypeNetAppel> {
    ZV_CLASSE(TNetAppel, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetAppel& AArticleNet, TypeAppel& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeAppel& AArticle, TypeNetAppel& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetMotifAbsence : public TNetXiZVType<TypeMotifAbsence, TypeNetMotifAbsence> {
    ZV_CLASSE(TNetMotifAbsence, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetMotifAbsence& AArticleNet, TypeMotifAbsence& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeMotifAbsence& AArticle, TypeNetMotifAbsence& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetMotifAbsenceAvant10_0_1 : public TNetXiZVTypeAncien<TypeMotifAbsence, TypeNetMotifAbsenceAvant10_0_1> {
    ZV_CLASSE(TNetMotifAbsenceAvant10_0_1, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetMotifAbsenceAvant10_0_1& AArticleNet, TypeMotifAbsence& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

// The reasons a new base or an empty reasons table starts with, in creation order.
struct TypeMotifAbsenceInitial {
    const char16_t* Libelle;
    int32_t Couleur;
    bool EstJustifie;
    bool EstParDefaut;
};
const std::vector<TypeMotifAbsenceInitial>& MotifsAbsenceInitiaux();

const TDeclarationNetXi& DeclarationNetAbsenceEleve();
const TDeclarationNetXi& DeclarationNetAppel();
const TDeclarationNetXi& DeclarationNetMotifAbsence();

} // namespace zv
