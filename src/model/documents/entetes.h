#pragma once
// The letterheads printed at the top of letters and documents (a logo and up to five lines of
// text), with the principal one every base holds, and the signature pictures.

#include "model/tables/xizv.h"

#include <QtCore/QString>

#include <array>
#include <vector>

namespace zv {

enum class TypeOrigineCreationEntete : uint8_t { OCE_Utilisateur, OCE_Pre_Principal };
ZV_ENUMERATION(TypeOrigineCreationEntete, OCE_Utilisateur, OCE_Pre_Principal)
enum class TypeAlignementTexte : uint8_t { at_Gauche, at_Centre, at_Droit };
ZV_ENUMERATION(TypeAlignementTexte, at_Gauche, at_Droit)

// Lines 1 to 5 are elements 0 to 4.
using TypeLogoTexte = std::array<QString, 5>;
using TypeLogoAutorisationTexte = std::array<bool, 5>;
// The font of line 1, the font of lines 2 to 5.
using TypeLogoPolice = std::array<QString, 2>;
using TypeLogoTaille = std::array<uint16_t, 5>;
// Bit 0 italic, bit 1 bold, bit 2 underline.
using TypeLogoStyle = std::array<uint16_t, 5>;
using TypeLogoCouleur = std::array<int32_t, 5>;

struct TypeEnteteCP {
    uint32_t Ident = 0;
    TypeOrigineCreationEntete OrigineCreation = TypeOrigineCreationEntete::OCE_Utilisateur;
    QString Libelle;
    bool AfficherLeLogo = false;
    uint32_t TailleR = 0;
    uint32_t TailleB = 0;
    bool AfficherLeTexte = false;
    bool Proportions = false;
    bool AffichageADroite = false;
    bool AffichageCadre = false;
    TypeLogoTexte Texte;
    TypeLogoAutorisationTexte AutorisationTexte{};
    TypeLogoPolice Police;
    TypeLogoTaille Height{};
    TypeLogoStyle Style{};
    TypeLogoCouleur Couleur{};
    TypeAlignementTexte AlignementTexte = TypeAlignementTexte::at_Gauche;
    std::vector<uint8_t> Logo;
};
ZV_ARTICLE(TypeEnteteCP, ZV_CHAMP(Ident), ZV_CHAMP(OrigineCreation), ZV_CHAMP(Libelle), ZV_CHAMP(AfficherLeLogo),
           ZV_CHAMP(TailleR), ZV_CHAMP(TailleB), ZV_CHAMP(AfficherLeTexte), ZV_CHAMP(Proportions),
           ZV_CHAMP(AffichageADroite), ZV_CHAMP(AffichageCadre), ZV_CHAMP(Texte), ZV_CHAMP(AutorisationTexte),
           ZV_CHAMP(Police), ZV_CHAMP(Height), ZV_CHAMP(Style), ZV_CHAMP(Couleur), ZV_CHAMP(AlignementTexte),
           ZV_CHAMP(Logo))

struct TypeSignatureCP {
    uint32_t Ident = 0;
    TypeOrigineCreationEntete OrigineCreation = TypeOrigineCreationEntete::OCE_Utilisateur;
    QString Libelle;
    std::vector<uint8_t> Logo;
};
ZV_ARTICLE(TypeSignatureCP, ZV_CHAMP(Ident), ZV_CHAMP(OrigineCreation), ZV_CHAMP(Libelle), ZV_CHAMP(Logo))

class TXiEntete : public TXiClientServeur<TypeEnteteCP> {
    ZV_CLASSE(TXiEntete, TXiClientServeur<TypeEnteteCP>)
public:
    TXiEntete();

    // The name the principal letterhead gets.
    static QString LibellePrincipal();

    // Shown, framed, text to the right, sizes 84, lines 1 and 2 bold and line 4 italic.
    void InitialiserArticle(TypeEnteteCP& AArticle) override;
    // The principal letterhead may not be deleted.
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroEntetePrincipal; }
    // Also forgets the principal letterhead.
    void Vider() override;

    uint32_t EnteteDeLibelle(const QString& ALibelle) const {
        return NumeroDeCle(FIndexLibelle, &TypeEnteteCP::Libelle, ALibelle);
    }
    // The letterhead of origin OCE_Pre_Principal; 0 when none.
    uint32_t ChercherEntetePrincipal() const {
        return NumeroDeCle(FIndexOrigine, &TypeEnteteCP::OrigineCreation, TypeOrigineCreationEntete::OCE_Pre_Principal);
    }
    // Restored with the table when a transaction is cancelled.
    uint32_t NumeroEntetePrincipal() const noexcept { return FNumeroEntetePrincipal; }
    void SetNumeroEntetePrincipal(uint32_t ANumero) noexcept { FNumeroEntetePrincipal = ANumero; }

private:
    TIndexComparaison_* FIndexLibelle;
    // Holds the principal records only, so that there is one at most.
    TIndexComparaison_* FIndexOrigine;
    uint32_t FNumeroEntetePrincipal = 0;
};

class TXiSignature : public TXiClientServeur<TypeSignatureCP> {
    ZV_CLASSE(TXiSignature, TXiClientServeur<TypeSignatureCP>)
public:
    TXiSignature();

    uint32_t SignatureDeLibelle(const QString& ALibelle) const {
        return NumeroDeCle(FIndexLibelle, &TypeSignatureCP::Libelle, ALibelle);
    }

private:
    TIndexComparaison_* FIndexLibelle;
    TIndexComparaison_* FIndexOrigine;
};

} // namespace zv
