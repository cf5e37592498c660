#pragma once
// The students' guardians and the link between a student and a guardian, with the guardian's rank
// for that student (1 for the first guardian, 2 for the second).

#include "foundation/containers/liste.h"
#include "model/people/adresse.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TXiCivilite;
class TXiEleve;
class TXiLienParente;
class TXiLieu;
class TXiPays;
class TXiProfession;
class TXiProvince;
class TXiSituation;

struct TypeResponsable {
    uint32_t Ident = 0;
    QString Nom;
    QString Prenoms;
    TypeAdresse Adresse;
    QString EMail;
    uint32_t NumeroSituation = 0;
    uint32_t NumeroCivilite = 0;
    QString TelephoneFixe;
    bool PortableModifie = false;
    TypeTelephonePortable TelephonePortable;
    QString TelephoneBureau;
    bool SMSAutorise = false;
    bool DestinataireEnvoiInfo = false; // receives letters and e-mails
    uint32_t NumeroProfession = 0;
};
ZV_ARTICLE(TypeResponsable, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Prenoms), ZV_CHAMP(Adresse), ZV_CHAMP(EMail),
           ZV_CHAMP(NumeroSituation), ZV_CHAMP(NumeroCivilite), ZV_CHAMP(TelephoneFixe), ZV_CHAMP(PortableModifie),
           ZV_CHAMP(TelephonePortable), ZV_CHAMP(TelephoneBureau), ZV_CHAMP(SMSAutorise),
           ZV_CHAMP(DestinataireEnvoiInfo), ZV_CHAMP(NumeroProfession))

struct TypeRelationEleveResponsable {
    uint32_t Ident = 0;
    uint32_t NumeroEleve = 0;
    uint32_t NumeroResponsable = 0;
    uint32_t Niveau = 0; // the guardian's rank for this student
    uint32_t NumeroLienParente = 0;
};
ZV_ARTICLE(TypeRelationEleveResponsable, ZV_CHAMP(Ident), ZV_CHAMP(NumeroEleve), ZV_CHAMP(NumeroResponsable),
           ZV_CHAMP(Niveau), ZV_CHAMP(NumeroLienParente))

class TXiResponsable_Base : public TXiClientServeur<TypeResponsable> {
    ZV_CLASSE(TXiResponsable_Base, TXiClientServeur<TypeResponsable>)
public:
    TXiResponsable_Base(TXiCivilite* AXiCivilite, TXiLieu* AXiLieu, TXiPays* AXiPays, TXiProfession* AXiProfession,
                        TXiProvince* AXiProvince, TXiSituation* AXiSituation);
    void DeclarerReferences() override;

    // 0 when none.
    uint32_t ResponsableDeNom(const QString& ANom, const QString& APrenoms, const QString& AAdresse1,
                              uint32_t ANumeroCivilite) const;
    TCardinalDynArray ResponsablesDeCivilite(uint32_t ACivilite) const {
        return NumerosDeCle(FIndexCivilite, &TypeResponsable::NumeroCivilite, ACivilite);
    }
    TCardinalDynArray ResponsablesDeProfession(uint32_t AProfession) const {
        return NumerosDeCle(FIndexProfession, &TypeResponsable::NumeroProfession, AProfession);
    }
    TCardinalDynArray ResponsablesDeSituation(uint32_t ASituation) const {
        return NumerosDeCle(FIndexSituation, &TypeResponsable::NumeroSituation, ASituation);
    }
    // Whether one guardian of the list exists and receives information (AParInformation) or
    // accepts SMS (otherwise).
    bool AuMoinsUnResponsableJoignable(const TCardinalDynArray& AResponsables, bool AParInformation) const;
    // Whether one guardian of the list exists, receives information and has an e-mail address.
    bool AuMoinsUnResponsableAvecEmail(const TCardinalDynArray& AResponsables) const;

    TXiCivilite* XiCivilite() const noexcept { return FXiCivilite; }
    TXiLieu* XiLieu() const noexcept { return FXiLieu; }
    TXiPays* XiPays() const noexcept { return FXiPays; }
    TXiProfession* XiProfession() const noexcept { return FXiProfession; }
    TXiProvince* XiProvince() const noexcept { return FXiProvince; }
    TXiSituation* XiSituation() const noexcept { return FXiSituation; }

private:
    TXiCivilite* FXiCivilite;
    TXiLieu* FXiLieu;
    TXiPays* FXiPays;
    TXiProfession* FXiProfession;
    TXiProvince* FXiProvince;
    TXiSituation* FXiSituation;
    TIndexComparaison_* FIndexNom;
    TIndexComparaison_* FIndexCivilite;
    TIndexComparaison_* FIndexProfession;
    TIndexComparaison_* FIndexSituation;
};

class TXiResponsable : public TXiResponsable_Base {
    ZV_CLASSE(TXiResponsable, TXiResponsable_Base)
public:
    using TXiResponsable_Base::TXiResponsable_Base;
};

// A student has at most one guardian of each rank and each guardian once.
class TXiRelationEleveResponsable_Base : public TXiClientServeur<TypeRelationEleveResponsable> {
    ZV_CLASSE(TXiRelationEleveResponsable_Base, TXiClientServeur<TypeRelationEleveResponsable>)
public:
    TXiRelationEleveResponsable_Base(TXiEleve* AXiEleve, TXiLienParente* AXiLienParente,
                                     TXiResponsable_Base* AXiResponsable);
    void DeclarerReferences() override;

    // 0 when none.
    uint32_t RelationDeEleveEtResponsable(uint32_t AEleve, uint32_t AResponsable) const;
    uint32_t RelationDeEleveEtNiveau(uint32_t AEleve, uint32_t ANiveau) const;
    // By increasing rank.
    TCardinalDynArray RelationsDeEleve(uint32_t AEleve) const {
        return NumerosDeCle(FIndexEleveNiveau, &TypeRelationEleveResponsable::NumeroEleve, AEleve);
    }
    TCardinalDynArray RelationsDeResponsable(uint32_t AResponsable) const {
        return NumerosDeCle(FIndexResponsable, &TypeRelationEleveResponsable::NumeroResponsable, AResponsable);
    }
    TCardinalDynArray RelationsDeLienParente(uint32_t ALien) const {
        return NumerosDeCle(FIndexLienParente, &TypeRelationEleveResponsable::NumeroLienParente, ALien);
    }
    // Ascending.
    TypeListeCardinal ResponsablesDeEleve(uint32_t AEleve) const;
    TypeListeCardinal ElevesDeResponsable(uint32_t AResponsable) const;
    // The guardians holding rank ANiveau for some student, ascending, each once; empty unless the
    // rank is 1 or 2.
    TCardinalDynArray ResponsablesDeNiveau(uint32_t ANiveau) const;

private:
    TXiEleve* FXiEleve;
    TXiLienParente* FXiLienParente;
    TXiResponsable_Base* FXiResponsable;
    TIndexComparaison_* FIndexEleveResponsable;
    TIndexComparaison_* FIndexResponsable;
    TIndexComparaison_* FIndexEleveNiveau;
    TIndexComparaison_* FIndexNiveau;
    TIndexComparaison_* FIndexLienParente;
};

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
    ZV_CLASSE(TXiRelationEleveResponsable, TXiRelationEleveResponsable_Base)
public:
    using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;
};

} // namespace zv
