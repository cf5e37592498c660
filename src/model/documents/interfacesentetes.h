#pragma once
// The letterhead services' interfaces, in slot order: the shared one, whose operations come first,
// and the base's own. Setters take the letterhead first, answer nothing and raise when they refuse;
// a line (1 to 5) or font (1 to 2) out of range makes its setter do nothing at all.

#include "foundation/invocation/serviceinvocable.h"
#include "model/documents/entetes.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceEnteteCP : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A96F5354-8DD4-426F-B87C-6CF60A337002}");
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroEntete, const QString& ALibelle) = 0;
    virtual void ModifierAfficherLeLogo(uint32_t ANumeroEntete, bool AAfficherLeLogo) = 0;
    virtual void ModifierTailleR(uint32_t ANumeroEntete, uint32_t ATailleR) = 0;
    virtual void ModifierTailleB(uint32_t ANumeroEntete, uint32_t ATailleB) = 0;
    virtual void ModifierAfficherLeTexte(uint32_t ANumeroEntete, bool AAfficherLeTexte) = 0;
    virtual void ModifierProportions(uint32_t ANumeroEntete, bool AProportions) = 0;
    virtual void ModifierAffichageADroite(uint32_t ANumeroEntete, bool AAffichageADroite) = 0;
    virtual void ModifierAffichageCadre(uint32_t ANumeroEntete, bool AAffichageCadre) = 0;
    virtual void ModifierTexte(uint32_t ANumeroEntete, uint32_t ALigne, const QString& ATexte) = 0;
    virtual void ModifierAutorisationTexte(uint32_t ANumeroEntete, uint32_t ALigne, bool AAutorisationTexte) = 0;
    virtual void ModifierPolice(uint32_t ANumeroEntete, uint32_t APolice, const QString& ANomPolice) = 0;
    virtual void ModifierHeight(uint32_t ANumeroEntete, uint32_t ALigne, uint16_t AHeight) = 0;
    virtual void ModifierStyle(uint32_t ANumeroEntete, uint32_t ALigne, uint16_t AStyle) = 0;
    virtual void ModifierCouleur(uint32_t ANumeroEntete, uint32_t ALigne, int32_t ACouleur) = 0;
    virtual void ModifierAlignementTexte(uint32_t ANumeroEntete, TypeAlignementTexte AAlignementTexte) = 0;
    virtual void ModifierLogo(uint32_t ANumeroEntete, const QList<uint8_t>& ALogo) = 0;
    virtual void SupprimerLogo(uint32_t ANumeroEntete) = 0;
    virtual void _Supprimer(uint32_t ANumeroEntete) = 0;
    virtual Ref<IResultat> _SupprimerTableau(std::span<const uint32_t> ATableauEntetes,
                                             TypeOptionOperationTableau AOption) = 0;
    // The whole record, added as given.
    virtual void CreerSurModele(const TypeEnteteCP& AEntete, uint32_t& ANumeroCree) = 0;
    // Every field but the identifier.
    virtual void ModifierSurModele(uint32_t ANumeroEntete, const TypeEnteteCP& AEntete) = 0;
};
#define ZV_METHODES_SERVICE_ENTETE_CP \
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")), \
    ZV_METHODE(ModifierLibelle, "ANumeroEntete", "ALibelle"), \
    ZV_METHODE(ModifierAfficherLeLogo, "ANumeroEntete", "AAfficherLeLogo"), \
    ZV_METHODE(ModifierTailleR, "ANumeroEntete", "ATailleR"), \
    ZV_METHODE(ModifierTailleB, "ANumeroEntete", "ATailleB"), \
    ZV_METHODE(ModifierAfficherLeTexte, "ANumeroEntete", "AAfficherLeTexte"), \
    ZV_METHODE(ModifierProportions, "ANumeroEntete", "AProportions"), \
    ZV_METHODE(ModifierAffichageADroite, "ANumeroEntete", "AAffichageADroite"), \
    ZV_METHODE(ModifierAffichageCadre, "ANumeroEntete", "AAffichageCadre"), \
    ZV_METHODE(ModifierTexte, "ANumeroEntete", "ALigne", "ATexte"), \
    ZV_METHODE(ModifierAutorisationTexte, "ANumeroEntete", "ALigne", "AAutorisationTexte"), \
    ZV_METHODE(ModifierPolice, "ANumeroEntete", "APolice", "ANomPolice"), \
    ZV_METHODE(ModifierHeight, "ANumeroEntete", "ALigne", "AHeight"), \
    ZV_METHODE(ModifierStyle, "ANumeroEntete", "ALigne", "AStyle"), \
    ZV_METHODE(ModifierCouleur, "ANumeroEntete", "ALigne", "ACouleur"), \
    ZV_METHODE(ModifierAlignementTexte, "ANumeroEntete", "AAlignementTexte"), \
    ZV_METHODE(ModifierLogo, "ANumeroEntete", "ALogo"), \
    ZV_METHODE(SupprimerLogo, "ANumeroEntete"), \
    ZV_METHODE(_Supprimer, "ANumeroEntete"), \
    ZV_METHODE(_SupprimerTableau, "ATableauEntetes", "AOption"), \
    ZV_METHODE(CreerSurModele, "AEntete", Sortant("ANumeroCree")), \
    ZV_METHODE(ModifierSurModele, "ANumeroEntete", "AEntete")
ZV_SERVICE_INVOCABLE(IServiceEnteteCP, ZV_METHODES_SERVICE_ENTETE_CP)

// The relay of the shared operations, base of the relay of the interface that extends them.
template <class I>
class TRelaisEnteteCPDe : public TRelaisServiceInvocable<I> {
public:
    using TRelaisServiceInvocable<I>::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { this->template Relayer<0>(ALibelle, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroEntete, const QString& ALibelle) override { this->template Relayer<1>(ANumeroEntete, ALibelle); }
    void ModifierAfficherLeLogo(uint32_t ANumeroEntete, bool A) override { this->template Relayer<2>(ANumeroEntete, A); }
    void ModifierTailleR(uint32_t ANumeroEntete, uint32_t A) override { this->template Relayer<3>(ANumeroEntete, A); }
    void ModifierTailleB(uint32_t ANumeroEntete, uint32_t A) override { this->template Relayer<4>(ANumeroEntete, A); }
    void ModifierAfficherLeTexte(uint32_t ANumeroEntete, bool A) override { this->template Relayer<5>(ANumeroEntete, A); }
    void ModifierProportions(uint32_t ANumeroEntete, bool A) override { this->template Relayer<6>(ANumeroEntete, A); }
    void ModifierAffichageADroite(uint32_t ANumeroEntete, bool A) override { this->template Relayer<7>(ANumeroEntete, A); }
    void ModifierAffichageCadre(uint32_t ANumeroEntete, bool A) override { this->template Relayer<8>(ANumeroEntete, A); }
    void ModifierTexte(uint32_t ANumeroEntete, uint32_t ALigne, const QString& A) override { this->template Relayer<9>(ANumeroEntete, ALigne, A); }
    void ModifierAutorisationTexte(uint32_t ANumeroEntete, uint32_t ALigne, bool A) override { this->template Relayer<10>(ANumeroEntete, ALigne, A); }
    void ModifierPolice(uint32_t ANumeroEntete, uint32_t APolice, const QString& A) override { this->template Relayer<11>(ANumeroEntete, APolice, A); }
    void ModifierHeight(uint32_t ANumeroEntete, uint32_t ALigne, uint16_t A) override { this->template Relayer<12>(ANumeroEntete, ALigne, A); }
    void ModifierStyle(uint32_t ANumeroEntete, uint32_t ALigne, uint16_t A) override { this->template Relayer<13>(ANumeroEntete, ALigne, A); }
    void ModifierCouleur(uint32_t ANumeroEntete, uint32_t ALigne, int32_t A) override { this->template Relayer<14>(ANumeroEntete, ALigne, A); }
    void ModifierAlignementTexte(uint32_t ANumeroEntete, TypeAlignementTexte A) override { this->template Relayer<15>(ANumeroEntete, A); }
    void ModifierLogo(uint32_t ANumeroEntete, const QList<uint8_t>& A) override { this->template Relayer<16>(ANumeroEntete, A); }
    void SupprimerLogo(uint32_t ANumeroEntete) override { this->template Relayer<17>(ANumeroEntete); }
    void _Supprimer(uint32_t ANumeroEntete) override { this->template Relayer<18>(ANumeroEntete); }
    Ref<IResultat> _SupprimerTableau(std::span<const uint32_t> ATableauEntetes, TypeOptionOperationTableau AOption) override { return this->template Relayer<19>(ATableauEntetes, AOption); }
    void CreerSurModele(const TypeEnteteCP& AEntete, uint32_t& ANumeroCree) override { this->template Relayer<20>(AEntete, ANumeroCree); }
    void ModifierSurModele(uint32_t ANumeroEntete, const TypeEnteteCP& AEntete) override { this->template Relayer<21>(ANumeroEntete, AEntete); }
};

class TRelaisServiceEnteteCP : public TRelaisEnteteCPDe<IServiceEnteteCP> {
public:
    using TRelaisEnteteCPDe::TRelaisEnteteCPDe;
};

class IServiceEntete : public virtual IServiceEnteteCP {
public:
    static constexpr TGUID IID = Guid("{2B3E4AD7-6716-4BB4-910B-E07320A3D785}");
    virtual void Supprimer(uint32_t ANumeroEntete) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEntetes,
                                            TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceEntete,
    ZV_METHODES_SERVICE_ENTETE_CP,
    ZV_METHODE(Supprimer, "ANumeroEntete"),
    ZV_METHODE(SupprimerTableau, "ATableauEntetes", "AOption"))

class TRelaisServiceEntete : public TRelaisEnteteCPDe<IServiceEntete> {
public:
    using TRelaisEnteteCPDe::TRelaisEnteteCPDe;
    void Supprimer(uint32_t ANumeroEntete) override { Relayer<22>(ANumeroEntete); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEntetes, TypeOptionOperationTableau AOption) override { return Relayer<23>(ATableauEntetes, AOption); }
};

class TBaseXi;
class TXiEntete;

// The letterhead service the base's proxies hold (none without it); its changes are the base's
// own work (internal scope of an application base).
Ref<IServiceEnteteCP> ServiceEnteteRecense(TBaseXi* ABaseXi);
// A letterhead of the whole record AEntete, through that service or, on a base without it, added
// to the table in a transaction; its number. Raises when refused.
uint32_t CreerEnteteSurModele(TXiEntete* AXi, TBaseXi* ABaseXi, const TypeEnteteCP& AEntete);
// Letterhead ANumero gets the fields of AEntete, its identifier kept, the same way.
void ModifierEnteteSurModele(TXiEntete* AXi, TBaseXi* ABaseXi, uint32_t ANumero, const TypeEnteteCP& AEntete);

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesEntetes();

} // namespace zv
