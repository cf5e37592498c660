#pragma once
// Test helper (header only; tests include it, the program never): a users base of the process in
// a temporary folder, registered as the current one for the life of the object, with a current
// data server.

#include "model/users/baseutilisateurs.h"
#include "model/users/netbaseutilisateurs.h"

#include <QtCore/QTemporaryDir>

#include <stdexcept>

namespace zv::test {

struct TBaseUtilisateursEssai {
    TBaseUtilisateursEssai() : FGestion(FDossier.path() + QStringLiteral("/Planning.profils")) {
        if (FGestion.Ouvrir(false) != 4)
            throw std::runtime_error("users base not created");
        FGestion.Recenser();
        TypeServeurDonnees serveur;
        Xi().XiServeurDonnees->InitialiserArticle(serveur);
        serveur.GUID = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
        serveur.NomSysteme = QStringLiteral("Ici");
        Serveur = Xi().XiServeurDonnees->Ajouter(serveur);
        Xi().XiServeurDonnees->ServeurCourant = Serveur;
    }
    ~TBaseUtilisateursEssai() { FGestion.Retirer(); }

    TBaseXiUTI& Xi() const { return *FGestion.BaseXi(); }
    uint32_t Utilisateur(const QString& ANom, const QString& ACivilite = {}) {
        TypeUtilisateur u;
        Xi().XiUtilisateur->InitialiserArticle(u);
        u.Nom = ANom;
        u.Civilite = ACivilite;
        u.LoginUtilisateur.SetLoginEnClair(ANom.toLower());
        return Xi().XiUtilisateur->Ajouter(u);
    }
    uint32_t Groupe(const QString& ANom) {
        TypeGroupeUtilisateurs g;
        Xi().XiGroupeUtilisateurs->InitialiserArticle(g);
        g.Nom = ANom;
        return Xi().XiGroupeUtilisateurs->Ajouter(g);
    }

    QTemporaryDir FDossier;
    TGestionBaseUtilisateurs FGestion;
    uint32_t Serveur = 0;
};

} // namespace zv::test
