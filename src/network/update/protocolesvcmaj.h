#pragma once
// What crosses the channel to the update service: its interface IServiceServeurSvcMaj, the two
// interfaces this program offers it (INotifClientSvcMaj, IServiceClientSvcMaj), the records and
// the option set they carry, the error results the service returns, and the settings element in
// which the program keeps its update settings ("TypeParamClientSvcMajV1" under the root of
// "config.xcfg").
//
// A version crosses as its list of byte components (TypeVersionSvcMaj); inside the information
// record it is a count and at most eight components, since records hold no dynamic array.

#include "foundation/errors/erreur.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/types/typeinfo.h"
#include "foundation/types/version.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <span>

namespace zv {

class TNoeudXml;
class IInfoServiceInvocable;

enum class TypeOptionSvcMaj : uint8_t { osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion };
ZV_ENUMERATION(TypeOptionSvcMaj, osmMajAutomatique, osmDerniereVersion)
using TypeOptionsSvcMaj = TEnsemble<TypeOptionSvcMaj::osmMajAutomatique, TypeOptionSvcMaj::osmDerniereVersion>;

struct TypeParamClientSvcMajV1 {
    TypeOptionsSvcMaj OptionsMaj;
    int32_t HeureMaj = 0; // minutes after midnight
    bool MajDemarrage = false;
};

using TypeVersionSvcMaj = QList<uint8_t>;
TypeVersionSvcMaj VersionSvcMaj(const TypeVersion& AVersion);
TypeVersion VersionDeSvcMaj(const TypeVersionSvcMaj& AVersion);

struct TypeInfoMajSvcMaj {
    uint32_t IdProcessus = 0;
    QString NomProduit;
    QString NomComposant;
    QString PaysDistrib;
    QString NomCommercial;
    QString NomExecutable;
    QString LigneDeCommande;
    QString CheminDemarrage;
    QString NomServiceNT;
    uint8_t NombreNumerosVersion = 0;
    std::array<uint8_t, 8> NumerosVersion{};
    TypeOptionsSvcMaj OptionsMaj;
    int32_t HeureMaj = 0;

    TypeVersion Version() const;
    void SetVersion(const TypeVersion& AVersion);
};
ZV_ARTICLE(TypeInfoMajSvcMaj, ZV_CHAMP(IdProcessus), ZV_CHAMP(NomProduit), ZV_CHAMP(NomComposant), ZV_CHAMP(PaysDistrib),
           ZV_CHAMP(NomCommercial), ZV_CHAMP(NomExecutable), ZV_CHAMP(LigneDeCommande), ZV_CHAMP(CheminDemarrage),
           ZV_CHAMP(NomServiceNT), ZV_CHAMP(NombreNumerosVersion), ZV_CHAMP(NumerosVersion), ZV_CHAMP(OptionsMaj),
           ZV_CHAMP(HeureMaj))

class IServiceServeurSvcMaj : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{44F0177D-9EA7-4DDC-902B-84F9A4D52C33}");
    virtual void ChangerOptionsMaj(uint32_t AIdProcessus, const TypeOptionsSvcMaj& AOptionsMaj, int32_t AHeureMaj) = 0;
    virtual int32_t ChercherDerniereVersion(uint32_t AIdProcessus, bool AForcerInterrogation, TypeVersionSvcMaj& AVersion) = 0;
    virtual bool VersionDisponible(uint32_t AIdProcessus, const TypeVersionSvcMaj& AVersion) = 0;
    virtual void TelechargerVersion(uint32_t AIdProcessus, const TypeVersionSvcMaj& AVersion) = 0;
    virtual int32_t NombreAutresClientsDeMemeExecutable(uint32_t AIdProcessus) = 0;
    virtual void InstallerVersion(uint32_t AIdProcessus, const TypeVersionSvcMaj& AVersion) = 0;
    virtual void ValiderParametresWinhttp() = 0;
    virtual bool ServiceTelechargementAccessible() = 0;
    virtual bool DroitDEcrireDans(const QString& ACheminUnc) = 0;
    virtual QString GetJournal(std::span<const QString> ACategories, int32_t AIndiceJournal) = 0;
    virtual bool InstallerVersionAEchoue(uint32_t AIdProcessus, const TypeVersionSvcMaj& AVersion, int32_t AIntervalle) = 0;
    virtual void ChercherDerniereVersionEx(uint32_t AIdProcessus, bool AForcerInterrogation, TypeVersionSvcMaj& AVersion) = 0;
};

ZV_SERVICE_INVOCABLE(IServiceServeurSvcMaj,
    ZV_METHODE(ChangerOptionsMaj, "AIdProcessus", "AOptionsMaj", "AHeureMaj"),
    ZV_METHODE(ChercherDerniereVersion, "AIdProcessus", "AForcerInterrogation", Sortant("AVersion")),
    ZV_METHODE(VersionDisponible, "AIdProcessus", "AVersion"),
    ZV_METHODE(TelechargerVersion, "AIdProcessus", "AVersion"),
    ZV_METHODE(NombreAutresClientsDeMemeExecutable, "AIdProcessus"),
    ZV_METHODE(InstallerVersion, "AIdProcessus", "AVersion"),
    ZV_METHODE(ValiderParametresWinhttp),
    ZV_METHODE(ServiceTelechargementAccessible),
    ZV_METHODE(DroitDEcrireDans, "ACheminUnc"),
    ZV_METHODE(GetJournal, "ACategories", "AIndiceJournal"),
    ZV_METHODE(InstallerVersionAEchoue, "AIdProcessus", "AVersion", "AIntervalle"),
    ZV_METHODE(ChercherDerniereVersionEx, "AIdProcessus", "AForcerInterrogation", Sortant("AVersion")))

class TRelaisServiceServeurSvcMaj : public TRelaisServiceInvocable<IServiceServeurSvcMaj> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ChangerOptionsMaj(uint32_t AIdProcessus, const TypeOptionsSvcMaj& AOptionsMaj, int32_t AHeureMaj) override {
        Relayer<0>(AIdProcessus, AOptionsMaj, AHeureMaj);
    }
    int32_t ChercherDerniereVersion(uint32_t AIdProcessus, bool AForcerInterrogation, TypeVersionSvcMaj& AVersion) override {
        return Relayer<1>(AIdProcessus, AForcerInterrogation, AVersion);
    }
    bool VersionDisponible(uint32_t AIdProcessus, const TypeVersionSvcMaj& AVersion) override {
        return Relayer<2>(AIdProcessus, AVersion);
    }
    void TelechargerVersion(uint32_t AIdProcessus, const TypeVersionSvcMaj& AVersion) override {
        Relayer<3>(AIdProcessus, AVersion);
    }
    int32_t NombreAutresClientsDeMemeExecutable(uint32_t AIdProcessus) override { return Relayer<4>(AIdProcessus); }
    void InstallerVersion(uint32_t AIdProcessus, const TypeVersionSvcMaj& AVersion) override {
        Relayer<5>(AIdProcessus, AVersion);
    }
    void ValiderParametresWinhttp() override { Relayer<6>(); }
    bool ServiceTelechargementAccessible() override { return Relayer<7>(); }
    bool DroitDEcrireDans(const QString& ACheminUnc) override { return Relayer<8>(ACheminUnc); }
    QString GetJournal(std::span<const QString> ACategories, int32_t AIndiceJournal) override {
        return Relayer<9>(ACategories, AIndiceJournal);
    }
    bool InstallerVersionAEchoue(uint32_t AIdProcessus, const TypeVersionSvcMaj& AVersion, int32_t AIntervalle) override {
        return Relayer<10>(AIdProcessus, AVersion, AIntervalle);
    }
    void ChercherDerniereVersionEx(uint32_t AIdProcessus, bool AForcerInterrogation, TypeVersionSvcMaj& AVersion) override {
        Relayer<11>(AIdProcessus, AForcerInterrogation, AVersion);
    }
};

class INotifClientSvcMaj : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{92180DCB-98DC-4A13-8AEB-40A137DC2289}");
    virtual void PretAServir() = 0;
    virtual void NouvelleVersionDisponible(const TypeVersionSvcMaj& AVersion) = 0;
    virtual void ProgressionTelechargement(int32_t ATelecharge, int32_t ATailleTotale) = 0;
};

ZV_SERVICE_INVOCABLE(INotifClientSvcMaj,
    ZV_METHODE(PretAServir),
    ZV_METHODE(NouvelleVersionDisponible, "AVersion"),
    ZV_METHODE(ProgressionTelechargement, "ATelecharge", "ATailleTotale"))

class TRelaisNotifClientSvcMaj : public TRelaisServiceInvocable<INotifClientSvcMaj> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void PretAServir() override { Relayer<0>(); }
    void NouvelleVersionDisponible(const TypeVersionSvcMaj& AVersion) override { Relayer<1>(AVersion); }
    void ProgressionTelechargement(int32_t ATelecharge, int32_t ATailleTotale) override {
        Relayer<2>(ATelecharge, ATailleTotale);
    }
};

class IServiceClientSvcMaj : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3EC83DB8-3C0A-48DB-9B3C-A7CC4DCE44B1}");
    virtual TypeInfoMajSvcMaj GetInfoMaj() = 0;
    virtual bool ArretPossiblePourMaj(QString& ARaisonRefus) = 0;
    virtual void ArretPourMaj(bool& ARelancer) = 0;
};

ZV_SERVICE_INVOCABLE(IServiceClientSvcMaj,
    ZV_METHODE(GetInfoMaj),
    ZV_METHODE(ArretPossiblePourMaj, Sortant("ARaisonRefus")),
    ZV_METHODE(ArretPourMaj, Sortant("ARelancer")))

class TRelaisServiceClientSvcMaj : public TRelaisServiceInvocable<IServiceClientSvcMaj> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    TypeInfoMajSvcMaj GetInfoMaj() override { return Relayer<0>(); }
    bool ArretPossiblePourMaj(QString& ARaisonRefus) override { return Relayer<1>(ARaisonRefus); }
    void ArretPourMaj(bool& ARelancer) override { Relayer<2>(ARelancer); }
};

// The client types of the program's two services, and their methods' special authorisations:
// the service's calls travel under the channel's bootstrap key.
inline constexpr uint32_t TypesDeClientServicesClientSvcMaj = 64;
inline constexpr int32_t AutorisationsServicesClientSvcMaj = 0x100;
// The description of I with every method under the bootstrap key.
Ref<IInfoServiceInvocable> InfoServiceSousCleAmorce(Ref<IInfoServiceInvocable> AInfo);

// Error results ---------------------------------------------------------------------------------

class IErreurTypeMimeNonValide : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{78D86EC1-8609-4030-9B20-338C6A8262D1}");
    virtual QString ContenuReponse() = 0;
};

// The errors' own fields follow those of every error; their message is made from the fields.
class TSvcMajErreurVersionInexistante : public TErreur {
    ZV_CLASSE(TSvcMajErreurVersionInexistante, TErreur)
public:
    using TErreur::TErreur;
    explicit TSvcMajErreurVersionInexistante(const QString& AVersion) : TErreur(true), Version(AVersion) {}
    QString GetMessage() override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    QString Version;
};

class TSvcMajErreurVersionEnCours : public TErreur {
    ZV_CLASSE(TSvcMajErreurVersionEnCours, TErreur)
public:
    using TErreur::TErreur;
    explicit TSvcMajErreurVersionEnCours(const QString& AVersion) : TErreur(true), Version(AVersion) {}
    QString GetMessage() override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    QString Version;
};

class TSvcMajErreurConnecWinHttp : public TErreur {
    ZV_CLASSE(TSvcMajErreurConnecWinHttp, TErreur)
public:
    using TErreur::TErreur;
    explicit TSvcMajErreurConnecWinHttp(int32_t ACodeErreur) : TErreur(true), CodeErreur(ACodeErreur) {}
    QString GetMessage() override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    int32_t CodeErreur = 0;
};

class TSvcMajErreurPlaceDisqueInsuffisante : public TErreur {
    ZV_CLASSE(TSvcMajErreurPlaceDisqueInsuffisante, TErreur)
public:
    using TErreur::TErreur;
    TSvcMajErreurPlaceDisqueInsuffisante(int32_t APlaceLibre, const QString& ALecteur)
        : TErreur(true), PlaceLibre(APlaceLibre), Lecteur(ALecteur) {}
    QString GetMessage() override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    int32_t PlaceLibre = 0;
    QString Lecteur;
};

class TSvcMajErreurTypeMimeNonValide : public TImplemente<TErreur, IErreurTypeMimeNonValide> {
    ZV_CLASSE(TSvcMajErreurTypeMimeNonValide, TErreur)
public:
    using TImplemente::TImplemente;
    TSvcMajErreurTypeMimeNonValide(const QString& ATypeMime, const QString& AContenuReponse)
        : TImplemente(true), TypeMime(ATypeMime), FContenuReponse(AContenuReponse) {}
    QString GetMessage() override;
    QString ContenuReponse() override { return FContenuReponse; }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    QString TypeMime;
    QString FContenuReponse;
};

class TSvcMajErreurFichierNonSigne : public TErreur {
    ZV_CLASSE(TSvcMajErreurFichierNonSigne, TErreur)
public:
    using TErreur::TErreur;
    explicit TSvcMajErreurFichierNonSigne(const QString& ACodeErreur) : TErreur(true), CodeErreur(ACodeErreur) {}
    QString GetMessage() override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    QString CodeErreur;
};

class TSvcMajErreurInstallation : public TErreur {
    ZV_CLASSE(TSvcMajErreurInstallation, TErreur)
public:
    using TErreur::TErreur;
    explicit TSvcMajErreurInstallation(const QString& ADetail) : TErreur(true), Detail(ADetail) {}
    QString GetMessage() override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    QString Detail;
};

// Settings element ------------------------------------------------------------------------------

// Finds or appends the element "TypeParamClientSvcMajV1" under ARacine and sets its five
// attributes ("-1" or "0" for the options and MajDemarrage).
void EcrireParamClientSvcMaj(const TypeParamClientSvcMajV1& AParametres, TNoeudXml ARacine);
// False, AParametres unchanged, without the element. A value that does not convert raises
// EConvertError ("'%s' n'est pas une valeur booléenne", "'%s' n'est pas une valeur entière
// correcte") and leaves AParametres unchanged.
bool LireParamClientSvcMaj(TypeParamClientSvcMajV1& AParametres, TNoeudXml ARacine);
// The platform's Boolean reading: an integer (non-zero is true), or "True"/"False" in any case.
bool StrToBoolSvcMaj(const QString& ATexte);

// Registration of the interfaces and of the error classes.
void RecenserProtocoleSvcMaj();

} // namespace zv
