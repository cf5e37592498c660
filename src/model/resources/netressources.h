#pragma once
// The stored declaration of the resource table: the layout written today, the three older layouts
// of files before 12, 11 and 10, and the conversions between them and the in-memory record.

#include "model/resources/comptesanciens.h"
#include "model/resources/ressources.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"
#include "storage/units/convertisseurs.h"

namespace zv {

// The address as every layout stores it; references by identifier.
struct TypeNetAdresseRessource {
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t IdentLieu = 0;
    uint32_t IdentPays = 0;
    uint32_t IdentProvince = 0;
};
ZV_ARTICLE(TypeNetAdresseRessource, ZV_CHAMP(Adresse1), ZV_CHAMP(Adresse2), ZV_CHAMP(Adresse3), ZV_CHAMP(Adresse4),
           ZV_CHAMP(CodePostal), ZV_CHAMP(IdentLieu), ZV_CHAMP(IdentPays), ZV_CHAMP(IdentProvince))

struct TypeNetRessource {
    uint32_t Ident = 0;
    QString Identifiant;
    QString Nom;
    QString LibelleLong;
    QString Code;
    int32_t EffectifSaisi = 0;
    bool EstPublie = false;
    int32_t MaxHeuresJour = 0;
    int32_t MaxHeuresHebdo = 0;
    TypeDomaine DomaineModifie;
    uint32_t IdentProprietaire = 0;
    uint32_t Genre = 0;
    int32_t QuotiteService = 0;
    int32_t QuotiteT1 = 0;
    int32_t QuotiteT1MaxHebdo = 0;
    int32_t QuotiteT1MaxCycle = 0;
    int32_t QuotiteT2 = 0;
    int32_t QuotiteT3 = 0;
    int32_t NombreMoisDeTravail = 0;
    int32_t QuotiteMensuelle = 0;
    uint32_t ModeCalculHS = 0;
    uint32_t IdentCivilite = 0;
    uint32_t IdentStatut = 0;
    QString Prenom;
    QString Email;
    QString NomJF;
    TypeNetAdresseRessource Adresse;
    QString TelephoneFixe;
    QString TelephonePortableIndicatif;
    QString TelephonePortableNumero;
    QString TelephoneBureau;
    TDateTime InfoNaissanceDate;
    int32_t InfoNaissanceIdentLieu = 0;
    uint32_t IdentCalendrier = 0;
    bool LiensSelonEleves = false;
    uint32_t NombreSalles = 0;
    uint32_t Protection = 0;
    uint32_t IdentSite = 0;
    int32_t JoursParAnMaximum = 0;
    int32_t JoursParSemaineMaximum = 0;
    int32_t DemiJoursParSemaineMaximum = 0;
    bool AvecReceptionSMS = false;
    bool AvecReceptionEMAIL = false;
    bool AccessibleALaReservation = false;
    uint32_t Couleur = 0;
    uint32_t CoutHoraire = 0;
    uint32_t PeriodeQRXDeporte = 0;
    QString Memo;
    QString CodeFiscal;
    uint32_t IdentMaquetteReleve = 0;
    uint32_t IdentMaquetteBulletin = 0;
    uint32_t IdentPhoto = 0;
    uint32_t IdentAutorisation = 0;
    bool ECTSAttributionParModule = false;
    bool ECTSAvecRattrapage = false;
    uint16_t ECTSNoteSeuilRattrapage = 0;
};
ZV_ARTICLE(TypeNetRessource, ZV_CHAMP(Ident), ZV_CHAMP(Identifiant), ZV_CHAMP(Nom), ZV_CHAMP(LibelleLong),
           ZV_CHAMP(Code), ZV_CHAMP(EffectifSaisi), ZV_CHAMP(EstPublie), ZV_CHAMP(MaxHeuresJour),
           ZV_CHAMP(MaxHeuresHebdo), ZV_CHAMP(DomaineModifie), ZV_CHAMP(IdentProprietaire), ZV_CHAMP(Genre),
           ZV_CHAMP(QuotiteService), ZV_CHAMP(QuotiteT1), ZV_CHAMP(QuotiteT1MaxHebdo), ZV_CHAMP(QuotiteT1MaxCycle),
           ZV_CHAMP(QuotiteT2), ZV_CHAMP(QuotiteT3), ZV_CHAMP(NombreMoisDeTravail), ZV_CHAMP(QuotiteMensuelle),
           ZV_CHAMP(ModeCalculHS), ZV_CHAMP(IdentCivilite), ZV_CHAMP(IdentStatut), ZV_CHAMP(Prenom), ZV_CHAMP(Email),
           ZV_CHAMP(NomJF), ZV_CHAMP(Adresse), ZV_CHAMP(TelephoneFixe), ZV_CHAMP(TelephonePortableIndicatif),
           ZV_CHAMP(TelephonePortableNumero), ZV_CHAMP(TelephoneBureau), ZV_CHAMP(InfoNaissanceDate),
           ZV_CHAMP(InfoNaissanceIdentLieu), ZV_CHAMP(IdentCalendrier), ZV_CHAMP(LiensSelonEleves),
           ZV_CHAMP(NombreSalles), ZV_CHAMP(Protection), ZV_CHAMP(IdentSite), ZV_CHAMP(JoursParAnMaximum),
           ZV_CHAMP(JoursParSemaineMaximum), ZV_CHAMP(DemiJoursParSemaineMaximum), ZV_CHAMP(AvecReceptionSMS),
           ZV_CHAMP(AvecReceptionEMAIL), ZV_CHAMP(AccessibleALaReservation), ZV_CHAMP(Couleur), ZV_CHAMP(CoutHoraire),
           ZV_CHAMP(PeriodeQRXDeporte), ZV_CHAMP(Memo), ZV_CHAMP(CodeFiscal), ZV_CHAMP(IdentMaquetteReleve),
           ZV_CHAMP(IdentMaquetteBulletin), ZV_CHAMP(IdentPhoto), ZV_CHAMP(IdentAutorisation),
           ZV_CHAMP(ECTSAttributionParModule), ZV_CHAMP(ECTSAvecRattrapage), ZV_CHAMP(ECTSNoteSeuilRattrapage))

struct TypeNetRessourceAvant_12_0_0 {
    uint32_t Ident = 0;
    QString Identifiant;
    QString Nom;
    QString LibelleLong;
    QString Code;
    int32_t EffectifSaisi = 0;
    bool EstPublie = false;
    bool HorsEnseignement = false;
    int32_t MaxHeuresJour = 0;
    int32_t MaxHeuresHebdo = 0;
    TypeDomaine DomaineModifie;
    uint32_t IdentProprietaire = 0;
    uint32_t Genre = 0;
    int32_t QuotiteService = 0;
    int32_t QuotiteT1 = 0;
    int32_t QuotiteT1MaxHebdo = 0;
    int32_t QuotiteT1MaxCycle = 0;
    int32_t QuotiteT2 = 0;
    int32_t QuotiteT3 = 0;
    int32_t NombreMoisDeTravail = 0;
    int32_t QuotiteMensuelle = 0;
    uint32_t ModeCalculHS = 0;
    uint32_t IdentCivilite = 0;
    uint32_t IdentStatut = 0;
    QString Prenom;
    QString Email;
    QString NomJF;
    TypeNetAdresseRessource Adresse;
    QString TelephoneFixe;
    QString TelephonePortableIndicatif;
    QString TelephonePortableNumero;
    TDateTime InfoNaissanceDate;
    uint32_t IdentCalendrier = 0;
    bool LiensSelonEleves = false;
    uint32_t NombreSalles = 0;
    uint32_t Protection = 0;
    uint32_t IdentSite = 0;
    int32_t JoursParAnMaximum = 0;
    int32_t JoursParSemaineMaximum = 0;
    int32_t DemiJoursParSemaineMaximum = 0;
    bool AvecReceptionSMS = false;
    bool AvecReceptionEMAIL = false;
    bool AccessibleALaReservation = false;
    uint32_t Couleur = 0;
    uint32_t CoutHoraire = 0;
    uint32_t PeriodeQRXDeporte = 0;
    QString Memo;
    uint32_t IdentMaquetteReleve = 0;
    uint32_t IdentMaquetteBulletin = 0;
};
ZV_ARTICLE(TypeNetRessourceAvant_12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Identifiant), ZV_CHAMP(Nom), ZV_CHAMP(LibelleLong),
           ZV_CHAMP(Code), ZV_CHAMP(EffectifSaisi), ZV_CHAMP(EstPublie), ZV_CHAMP(HorsEnseignement),
           ZV_CHAMP(MaxHeuresJour), ZV_CHAMP(MaxHeuresHebdo), ZV_CHAMP(DomaineModifie), ZV_CHAMP(IdentProprietaire),
           ZV_CHAMP(Genre), ZV_CHAMP(QuotiteService), ZV_CHAMP(QuotiteT1), ZV_CHAMP(QuotiteT1MaxHebdo),
           ZV_CHAMP(QuotiteT1MaxCycle), ZV_CHAMP(QuotiteT2), ZV_CHAMP(QuotiteT3), ZV_CHAMP(NombreMoisDeTravail),
           ZV_CHAMP(QuotiteMensuelle), ZV_CHAMP(ModeCalculHS), ZV_CHAMP(IdentCivilite), ZV_CHAMP(IdentStatut),
           ZV_CHAMP(Prenom), ZV_CHAMP(Email), ZV_CHAMP(NomJF), ZV_CHAMP(Adresse), ZV_CHAMP(TelephoneFixe),
           ZV_CHAMP(TelephonePortableIndicatif), ZV_CHAMP(TelephonePortableNumero), ZV_CHAMP(InfoNaissanceDate),
           ZV_CHAMP(IdentCalendrier), ZV_CHAMP(LiensSelonEleves), ZV_CHAMP(NombreSalles), ZV_CHAMP(Protection),
           ZV_CHAMP(IdentSite), ZV_CHAMP(JoursParAnMaximum), ZV_CHAMP(JoursParSemaineMaximum),
           ZV_CHAMP(DemiJoursParSemaineMaximum), ZV_CHAMP(AvecReceptionSMS), ZV_CHAMP(AvecReceptionEMAIL),
           ZV_CHAMP(AccessibleALaReservation), ZV_CHAMP(Couleur), ZV_CHAMP(CoutHoraire), ZV_CHAMP(PeriodeQRXDeporte),
           ZV_CHAMP(Memo), ZV_CHAMP(IdentMaquetteReleve), ZV_CHAMP(IdentMaquetteBulletin))

// Files before 11 keep the login data in the resource and the quotas in hundredths of an hour.
struct TypeNetRessourceAvant_11_0_0 {
    uint32_t Ident = 0;
    QString IdentifiantConnexion;
    QString Identifiant;
    QString IdentifiantCAS;
    QString Nom;
    QString Code;
    int32_t TauxOccupation = 0;
    int32_t EffectifSaisi = 0;
    bool EstPublie = false;
    bool HorsEnseignement = false;
    int32_t MaxHeuresJour = 0;
    int32_t MaxHeuresHebdo = 0;
    TypeDomaine DomaineModifie;
    uint32_t IdentProprietaire = 0;
    uint32_t Genre = 0;
    int32_t QuotiteService = 0;
    int32_t QuotiteT1 = 0;
    int32_t QuotiteT1MaxHebdo = 0;
    int32_t QuotiteT1MaxCycle = 0;
    int32_t QuotiteT2 = 0;
    int32_t QuotiteT3 = 0;
    int32_t NombreMoisDeTravail = 0;
    int32_t QuotiteMensuelle = 0;
    uint32_t ModeCalculHS = 0;
    uint32_t IdentCivilite = 0;
    uint32_t IdentStatut = 0;
    QString MotDePasse;
    QString Prenom;
    QString Email;
    QString NomJF;
    TypeNetAdresseRessource Adresse;
    QString TelephoneFixe;
    QString TelephonePortableIndicatif;
    QString TelephonePortableNumero;
    TDateTime InfoNaissanceDate;
    uint32_t IdentCalendrier = 0;
    bool LiensSelonEleves = false;
    uint32_t NombreSalles = 0;
    uint32_t Protection = 0;
    uint32_t IdentSite = 0;
    int32_t JoursParAnMaximum = 0;
    int32_t JoursParSemaineMaximum = 0;
    int32_t DemiJoursParSemaineMaximum = 0;
    bool AvecReceptionSMS = false;
    bool AvecReceptionEMAIL = false;
    bool AccessibleALaReservation = false;
    uint32_t Couleur = 0;
    uint32_t CoutHoraire = 0;
};
ZV_ARTICLE(TypeNetRessourceAvant_11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentifiantConnexion), ZV_CHAMP(Identifiant),
           ZV_CHAMP(IdentifiantCAS), ZV_CHAMP(Nom), ZV_CHAMP(Code), ZV_CHAMP(TauxOccupation), ZV_CHAMP(EffectifSaisi),
           ZV_CHAMP(EstPublie), ZV_CHAMP(HorsEnseignement), ZV_CHAMP(MaxHeuresJour), ZV_CHAMP(MaxHeuresHebdo),
           ZV_CHAMP(DomaineModifie), ZV_CHAMP(IdentProprietaire), ZV_CHAMP(Genre), ZV_CHAMP(QuotiteService),
           ZV_CHAMP(QuotiteT1), ZV_CHAMP(QuotiteT1MaxHebdo), ZV_CHAMP(QuotiteT1MaxCycle), ZV_CHAMP(QuotiteT2),
           ZV_CHAMP(QuotiteT3), ZV_CHAMP(NombreMoisDeTravail), ZV_CHAMP(QuotiteMensuelle), ZV_CHAMP(ModeCalculHS),
           ZV_CHAMP(IdentCivilite), ZV_CHAMP(IdentStatut), ZV_CHAMP(MotDePasse), ZV_CHAMP(Prenom), ZV_CHAMP(Email),
           ZV_CHAMP(NomJF), ZV_CHAMP(Adresse), ZV_CHAMP(TelephoneFixe), ZV_CHAMP(TelephonePortableIndicatif),
           ZV_CHAMP(TelephonePortableNumero), ZV_CHAMP(InfoNaissanceDate), ZV_CHAMP(IdentCalendrier),
           ZV_CHAMP(LiensSelonEleves), ZV_CHAMP(NombreSalles), ZV_CHAMP(Protection), ZV_CHAMP(IdentSite),
           ZV_CHAMP(JoursParAnMaximum), ZV_CHAMP(JoursParSemaineMaximum), ZV_CHAMP(DemiJoursParSemaineMaximum),
           ZV_CHAMP(AvecReceptionSMS), ZV_CHAMP(AvecReceptionEMAIL), ZV_CHAMP(AccessibleALaReservation),
           ZV_CHAMP(Couleur), ZV_CHAMP(CoutHoraire))

// Files before 10 keep a room's responsible e-mail addresses, and no colour or hourly cost.
struct TypeNetRessourceAvant_10_0_0 {
    uint32_t Ident = 0;
    QString IdentifiantConnexion;
    QString Identifiant;
    QString IdentifiantCAS;
    QString Nom;
    QString Code;
    int32_t TauxOccupation = 0;
    int32_t EffectifSaisi = 0;
    bool EstPublie = false;
    bool HorsEnseignement = false;
    int32_t MaxHeuresJour = 0;
    int32_t MaxHeuresHebdo = 0;
    TypeDomaine DomaineModifie;
    uint32_t IdentProprietaire = 0;
    uint32_t Genre = 0;
    int32_t QuotiteService = 0;
    int32_t QuotiteT1 = 0;
    int32_t QuotiteT1MaxHebdo = 0;
    int32_t QuotiteT1MaxCycle = 0;
    int32_t QuotiteT2 = 0;
    int32_t QuotiteT3 = 0;
    int32_t NombreMoisDeTravail = 0;
    int32_t QuotiteMensuelle = 0;
    uint32_t ModeCalculHS = 0;
    uint32_t IdentCivilite = 0;
    uint32_t IdentStatut = 0;
    QString MotDePasse;
    QString Prenom;
    QString Email;
    QString NomJF;
    TypeNetAdresseRessource Adresse;
    QString TelephoneFixe;
    QString TelephonePortableIndicatif;
    QString TelephonePortableNumero;
    TDateTime InfoNaissanceDate;
    uint32_t IdentCalendrier = 0;
    bool LiensSelonEleves = false;
    uint32_t NombreSalles = 0;
    uint32_t Protection = 0;
    uint32_t IdentSite = 0;
    QString EmailResponsable;
    int32_t JoursParAnMaximum = 0;
    int32_t JoursParSemaineMaximum = 0;
    int32_t DemiJoursParSemaineMaximum = 0;
    bool AvecReceptionSMS = false;
    bool AvecReceptionEMAIL = false;
    bool AccessibleALaReservation = false;
};
ZV_ARTICLE(TypeNetRessourceAvant_10_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentifiantConnexion), ZV_CHAMP(Identifiant),
           ZV_CHAMP(IdentifiantCAS), ZV_CHAMP(Nom), ZV_CHAMP(Code), ZV_CHAMP(TauxOccupation), ZV_CHAMP(EffectifSaisi),
           ZV_CHAMP(EstPublie), ZV_CHAMP(HorsEnseignement), ZV_CHAMP(MaxHeuresJour), ZV_CHAMP(MaxHeuresHebdo),
           ZV_CHAMP(DomaineModifie), ZV_CHAMP(IdentProprietaire), ZV_CHAMP(Genre), ZV_CHAMP(QuotiteService),
           ZV_CHAMP(QuotiteT1), ZV_CHAMP(QuotiteT1MaxHebdo), ZV_CHAMP(QuotiteT1MaxCycle), ZV_CHAMP(QuotiteT2),
           ZV_CHAMP(QuotiteT3), ZV_CHAMP(NombreMoisDeTravail), ZV_CHAMP(QuotiteMensuelle), ZV_CHAMP(ModeCalculHS),
           ZV_CHAMP(IdentCivilite), ZV_CHAMP(IdentStatut), ZV_CHAMP(MotDePasse), ZV_CHAMP(Prenom), ZV_CHAMP(Email),
           ZV_CHAMP(NomJF), ZV_CHAMP(Adresse), ZV_CHAMP(TelephoneFixe), ZV_CHAMP(TelephonePortableIndicatif),
           ZV_CHAMP(TelephonePortableNumero), ZV_CHAMP(InfoNaissanceDate), ZV_CHAMP(IdentCalendrier),
           ZV_CHAMP(LiensSelonEleves), ZV_CHAMP(NombreSalles), ZV_CHAMP(Protection), ZV_CHAMP(IdentSite),
           ZV_CHAMP(EmailResponsable), ZV_CHAMP(JoursParAnMaximum), ZV_CHAMP(JoursParSemaineMaximum),
           ZV_CHAMP(DemiJoursParSemaineMaximum), ZV_CHAMP(AvecReceptionSMS), ZV_CHAMP(AvecReceptionEMAIL),
           ZV_CHAMP(AccessibleALaReservation))

class TNetRessource : public TNetXiZVType<TypeRessource, TypeNetRessource> {
    ZV_CLASSE(TNetRessource, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    // Foreign keys name the tables the resource table was given.
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRessource& AArticleNet, TypeRessource& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    // A teacher's civility and birth place are optional: a teacher without them is written
    // without an error.
    void ArticleVersNet(const TypeRessource& AArticle, TypeNetRessource& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetRessourceAvant_12_0_0 : public TNetXiZVTypeAncien<TypeRessource, TypeNetRessourceAvant_12_0_0> {
    ZV_CLASSE(TNetRessourceAvant_12_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetRessourceAvant_12_0_0& AArticleNet, TypeRessource& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

class TNetRessourceAvant_11_0_0 : public TNetXiZVTypeAncien<TypeRessource, TypeNetRessourceAvant_11_0_0> {
    ZV_CLASSE(TNetRessourceAvant_11_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

    // Owned by the stored table; none without them.
    TActionPLAIdentifiantsRessourceAvant11_0_0* FActionIdentifiants = nullptr;

protected:
    void NetVersArticle(const TypeNetRessourceAvant_11_0_0& AArticleNet, TypeRessource& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

class TNetRessourceAvant_10_0_0 : public TNetXiZVTypeAncien<TypeRessource, TypeNetRessourceAvant_10_0_0> {
    ZV_CLASSE(TNetRessourceAvant_10_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

    // Owned by the stored table; none without them.
    TActionPLAIdentifiantsRessourceAvant11_0_0* FActionIdentifiants = nullptr;
    TActionPLACreationLogisticienDepuisEmailResponsableSalle* FActionLogisticien = nullptr;

protected:
    void NetVersArticle(const TypeNetRessourceAvant_10_0_0& AArticleNet, TypeRessource& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

// Run after a table of an older file is read: the initial rows of each table of AClasses, in
// order, as a new base has them, for the tables that older file did not have.
class TCreationArticlesInitiauxRessource : public TImplemente<TObjetInterfacable, IConvertisseurPostTable> {
    ZV_CLASSE(TCreationArticlesInitiauxRessource, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TCreationArticlesInitiauxRessource(TBaseXi* ABaseXi, QList<TClassXiCS> AClasses)
        : TImplemente(true), FBaseXi(ABaseXi), FClasses(std::move(AClasses)) {}
    Ref<IErreur> ExecuterPostTable(TClassXiCS AClasse) override;

private:
    TBaseXi* FBaseXi;
    QList<TClassXiCS> FClasses;
};

class TCreationEntetesParDefaut : public TCreationArticlesInitiauxRessource {
    ZV_CLASSE(TCreationEntetesParDefaut, TCreationArticlesInitiauxRessource)
public:
    explicit TCreationEntetesParDefaut(TBaseXi* ABaseXi);
};

class TCreationMaquettesParDefautBulletinEtReleve : public TCreationArticlesInitiauxRessource {
    ZV_CLASSE(TCreationMaquettesParDefautBulletinEtReleve, TCreationArticlesInitiauxRessource)
public:
    explicit TCreationMaquettesParDefautBulletinEtReleve(TBaseXi* ABaseXi);
};

class TCreationAutorisationProfesseurParDefaut : public TCreationArticlesInitiauxRessource {
    ZV_CLASSE(TCreationAutorisationProfesseurParDefaut, TCreationArticlesInitiauxRessource)
public:
    explicit TCreationAutorisationProfesseurParDefaut(TBaseXi* ABaseXi);
};

const TDeclarationNetXi& DeclarationNetRessource();
// Registers the resource table for the file version, with the post-read actions of files before
// 10 and 11 when the resource table has its IComptesAnciensRessource, and, while a file is read,
// the default letterheads (before 10), report layouts (before 11) and teacher profile (before 12)
// created once the tables they follow are read.
TNetXi* InstancierNetRessource(TNetBase* ABase);

} // namespace zv
