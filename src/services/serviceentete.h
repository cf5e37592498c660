#pragma once
// The letterhead services: the block printed at the top of letters and documents. The shared class
// works on the table it is given and answers both its interface and, for the base's own work
// (initial letterhead, conversions of older files), the shared one on the base's list; the
// application class, built on the base, adds the deletions without a transaction of their own.
// Field setters open no transaction; every change needs a user connected otherwise than for
// consultation. The table refuses to delete the principal letterhead or one a template, a sent
// letter or a layout still names.

#include "model/documents/interfacesentetes.h"
#include "services/servicebase.h"

#include <functional>

namespace zv {

class TXiEntete;

class TServiceEnteteCP : public TImplemente<TServiceBase, IServiceEnteteCP> {
    ZV_CLASSE(TServiceEnteteCP, TServiceBase)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceEnteteCP(TListeProxiesServicesInvocables* AProxies, TXiEntete* AXiEntete, TBaseXi* ABase);

    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroEntete, const QString& ALibelle) override;
    void ModifierAfficherLeLogo(uint32_t ANumeroEntete, bool AAfficherLeLogo) override;
    void ModifierTailleR(uint32_t ANumeroEntete, uint32_t ATailleR) override;
    void ModifierTailleB(uint32_t ANumeroEntete, uint32_t ATailleB) override;
    void ModifierAfficherLeTexte(uint32_t ANumeroEntete, bool AAfficherLeTexte) override;
    void ModifierProportions(uint32_t ANumeroEntete, bool AProportions) override;
    void ModifierAffichageADroite(uint32_t ANumeroEntete, bool AAffichageADroite) override;
    void ModifierAffichageCadre(uint32_t ANumeroEntete, bool AAffichageCadre) override;
    // A line out of 1..5 (a font out of 1..2) changes nothing and raises nothing.
    void ModifierTexte(uint32_t ANumeroEntete, uint32_t ALigne, const QString& ATexte) override;
    void ModifierAutorisationTexte(uint32_t ANumeroEntete, uint32_t ALigne, bool AAutorisationTexte) override;
    void ModifierPolice(uint32_t ANumeroEntete, uint32_t APolice, const QString& ANomPolice) override;
    void ModifierHeight(uint32_t ANumeroEntete, uint32_t ALigne, uint16_t AHeight) override;
    void ModifierStyle(uint32_t ANumeroEntete, uint32_t ALigne, uint16_t AStyle) override;
    void ModifierCouleur(uint32_t ANumeroEntete, uint32_t ALigne, int32_t ACouleur) override;
    void ModifierAlignementTexte(uint32_t ANumeroEntete, TypeAlignementTexte AAlignementTexte) override;
    void ModifierLogo(uint32_t ANumeroEntete, const QList<uint8_t>& ALogo) override;
    // AfficherLeLogo stays as it is.
    void SupprimerLogo(uint32_t ANumeroEntete) override;
    // In a transaction of its own.
    void _Supprimer(uint32_t ANumeroEntete) override;
    // Records only result exceptions per element.
    Ref<IResultat> _SupprimerTableau(std::span<const uint32_t> ATableauEntetes,
                                     TypeOptionOperationTableau AOption) override;
    void CreerSurModele(const TypeEnteteCP& AEntete, uint32_t& ANumeroCree) override;
    // No may-modify test.
    void ModifierSurModele(uint32_t ANumeroEntete, const TypeEnteteCP& AEntete) override;

protected:
    void RecenserProxies() override;
    void DeclarerNumeros(IInfoServiceInvocable* AInfo) const;
    // Rights, may-modify test, read, change, write; no transaction.
    void Modifier_(uint32_t ANumero, const std::function<void(TypeEnteteCP&)>& AChangement);

    TXiEntete* FXiEntete;
};

class TServiceEntete : public TImplemente<TServiceEnteteCP, IServiceEntete> {
    ZV_CLASSE(TServiceEntete, TServiceEnteteCP)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceEntete(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV);

    // The shared operations, reached through this interface too.
    void Creer(const QString& A, uint32_t& B) override { TServiceEnteteCP::Creer(A, B); }
    void ModifierLibelle(uint32_t A, const QString& B) override { TServiceEnteteCP::ModifierLibelle(A, B); }
    void ModifierAfficherLeLogo(uint32_t A, bool B) override { TServiceEnteteCP::ModifierAfficherLeLogo(A, B); }
    void ModifierTailleR(uint32_t A, uint32_t B) override { TServiceEnteteCP::ModifierTailleR(A, B); }
    void ModifierTailleB(uint32_t A, uint32_t B) override { TServiceEnteteCP::ModifierTailleB(A, B); }
    void ModifierAfficherLeTexte(uint32_t A, bool B) override { TServiceEnteteCP::ModifierAfficherLeTexte(A, B); }
    void ModifierProportions(uint32_t A, bool B) override { TServiceEnteteCP::ModifierProportions(A, B); }
    void ModifierAffichageADroite(uint32_t A, bool B) override { TServiceEnteteCP::ModifierAffichageADroite(A, B); }
    void ModifierAffichageCadre(uint32_t A, bool B) override { TServiceEnteteCP::ModifierAffichageCadre(A, B); }
    void ModifierTexte(uint32_t A, uint32_t B, const QString& C) override { TServiceEnteteCP::ModifierTexte(A, B, C); }
    void ModifierAutorisationTexte(uint32_t A, uint32_t B, bool C) override { TServiceEnteteCP::ModifierAutorisationTexte(A, B, C); }
    void ModifierPolice(uint32_t A, uint32_t B, const QString& C) override { TServiceEnteteCP::ModifierPolice(A, B, C); }
    void ModifierHeight(uint32_t A, uint32_t B, uint16_t C) override { TServiceEnteteCP::ModifierHeight(A, B, C); }
    void ModifierStyle(uint32_t A, uint32_t B, uint16_t C) override { TServiceEnteteCP::ModifierStyle(A, B, C); }
    void ModifierCouleur(uint32_t A, uint32_t B, int32_t C) override { TServiceEnteteCP::ModifierCouleur(A, B, C); }
    void ModifierAlignementTexte(uint32_t A, TypeAlignementTexte B) override { TServiceEnteteCP::ModifierAlignementTexte(A, B); }
    void ModifierLogo(uint32_t A, const QList<uint8_t>& B) override { TServiceEnteteCP::ModifierLogo(A, B); }
    void SupprimerLogo(uint32_t A) override { TServiceEnteteCP::SupprimerLogo(A); }
    void _Supprimer(uint32_t A) override { TServiceEnteteCP::_Supprimer(A); }
    Ref<IResultat> _SupprimerTableau(std::span<const uint32_t> A, TypeOptionOperationTableau B) override {
        return TServiceEnteteCP::_SupprimerTableau(A, B);
    }
    void CreerSurModele(const TypeEnteteCP& A, uint32_t& B) override { TServiceEnteteCP::CreerSurModele(A, B); }
    void ModifierSurModele(uint32_t A, const TypeEnteteCP& B) override { TServiceEnteteCP::ModifierSurModele(A, B); }

    // The may-delete test, then the deletion, inside the caller's transaction if any.
    void Supprimer(uint32_t ANumeroEntete) override;
    // Records every exception per element.
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEntetes,
                                    TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

} // namespace zv
