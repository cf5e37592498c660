#pragma once
// The sites of the establishment and the travel times between two of them. Rooms, and through
// them courses, lie on a site; one site is the default one.

#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

// A 32-bit colour as stored (TColor); clBtnFace, the system button face.
inline constexpr uint32_t cCouleurBoutonSysteme = 0xFF00000Fu;

struct TypeSite {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t Couleur = 0;
    bool EstParDefaut = false;
};
ZV_ARTICLE(TypeSite, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Couleur), ZV_CHAMP(EstParDefaut))

// DureeTrajet: 0 or more a travel time; below, a gap in days (-1 the next day, -n n days later)
// or one of the three special gaps below.
struct TypeTrajetSite {
    uint32_t Ident = 0;
    uint32_t NumeroSiteA = 0;
    uint32_t NumeroSiteB = 0;
    int32_t DureeTrajet = 0;
};
ZV_ARTICLE(TypeTrajetSite, ZV_CHAMP(Ident), ZV_CHAMP(NumeroSiteA), ZV_CHAMP(NumeroSiteB), ZV_CHAMP(DureeTrajet))

inline constexpr int32_t cTrajetSemaineSuivante = -2147483647;
inline constexpr int32_t cTrajetQuinzaineSuivante = -2147483646;
inline constexpr int32_t cTrajetMoisSuivant = -2147483645;

// What a default site is asked for.
enum TypeUsageSiteParDefaut : uint8_t { usModeleCours = 0, usCours = 1, usSalle = 2 };

class TXiSite : public TXiClientServeur<TypeSite> {
    ZV_CLASSE(TXiSite, TXiClientServeur<TypeSite>)
public:
    TXiSite();

    void InitialiserArticle(TypeSite& AArticle) override;
    // The default site may not be deleted.
    bool EstSupprimable(uint32_t ANumero) override;

    uint32_t SiteDeNom(const QString& ANom) const { return NumeroDeCle(FIndexNom, &TypeSite::Nom, ANom); }
    bool EstSiteParDefaut(uint32_t ANumero) const;
    // 0 for courses (usCours); otherwise the first default site, 0 when none.
    uint32_t SiteParDefaut(uint8_t AUsage) const;
    QString NomDeSite(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeSite::Nom); }
    // clBtnFace for an absent site.
    uint32_t CouleurDeSite(uint32_t ANumero) const;
    TIndexComparaison_* IndexParDefaut() const noexcept { return FIndexParDefaut; }
    TIndexComparaison_* IndexNom() const noexcept { return FIndexNom; }

private:
    TIndexComparaison_* FIndexNom;
    TIndexComparaison_* FIndexParDefaut;
};

class TXiTrajetSite : public TXiClientServeur<TypeTrajetSite> {
    ZV_CLASSE(TXiTrajetSite, TXiClientServeur<TypeTrajetSite>)
public:
    explicit TXiTrajetSite(TXiSite* AXiSite);
    void DeclarerReferences() override;

    // The travel records from or to the site, in ascending number.
    TCardinalDynArray TrajetsDeSite(uint32_t ANumeroSite) const;
    // The record of the ordered pair (A, B); 0 when none.
    uint32_t TrajetDePaire(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB) const;
    int32_t DureeDeTrajet(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeTrajetSite::DureeTrajet); }
    uint32_t SiteADeTrajet(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeTrajetSite::NumeroSiteA); }
    uint32_t SiteBDeTrajet(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeTrajetSite::NumeroSiteB); }
    // A travel time rather than a gap in days.
    static bool EstDureeEnTemps(int32_t ADuree) { return ADuree >= 0; }
    TXiSite* XiSite() const noexcept { return FXiSite; }

private:
    TXiSite* FXiSite;
    TIndexComparaison_* FIndexAB;
};

} // namespace zv
