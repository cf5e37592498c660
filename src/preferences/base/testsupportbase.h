#pragma once
// Test helper (header only; tests include it, the program never): a new base of the standalone
// edition made by its instantiator, with helpers for its resources, their links and the user's
// stream.

#include "model/base/basexizv.h"
#include "model/initialisation.h"
#include "model/links/liensressources.h"
#include "model/resources/ressources.h"
#include "preferences/base/instanciateurbasemonoposte.h"
#include "preferences/base/supnetbasemonoposte.h"
#include "preferences/user/parametresutilisateur.h"
#include "queries/initialisation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zv::test {

// A new base of the standalone edition at a position, made by its instantiator, its file named in
// a temporary folder.
struct TBaseUtilisateurEssai {
    explicit TBaseUtilisateurEssai(int32_t APosition = 0) {
        InitialiserModele();
        InitialiserRequetes();
        TBaseXi* baseXi = nullptr;
        TNetBase* base = nullptr;
        FInstanciateur->Instancier(APosition, baseXi, base);
        FBaseXi.reset(static_cast<TBaseXiZV*>(baseXi));
        FBase.reset(static_cast<TSupNetBaseMonoposte*>(base));
        FBaseXi->InitialiserParametres();
        FBase->InitialiserBaseVide();
        FBase->SetNomFichier(FDossier.filePath(QStringLiteral("Base.zvn")));
    }
    ~TBaseUtilisateurEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    uint32_t AjouterRessource(TypeGenreRessource AGenre, const QString& ANom, int32_t ANombreSalles = 1) {
        TypeRessource r;
        FBaseXi->XiRessource->InitialiserRessourceDeGenre(r, AGenre);
        r.Nom = ANom;
        if (AGenre == TypeGenreRessource::Salle)
            r.NombreSalles = ANombreSalles;
        return FBaseXi->XiRessource->Ajouter(r);
    }
    uint32_t Lier(TypeGenreRessource AGenre1, uint32_t ANumero1, TypeGenreRessource AGenre2, uint32_t ANumero2) {
        TypeRelationRessources r;
        FBaseXi->XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = AGenre1;
        r.NumeroRessource1 = ANumero1;
        r.GenreRessource2 = AGenre2;
        r.NumeroRessource2 = ANumero2;
        return FBaseXi->XiRelationRessources->Ajouter(r);
    }
    bool EstExtrait(uint32_t ARelation) const { return FBaseXi->XiRelationRessources->Donnees(ARelation)->EstExtrait; }
    void SetExtrait(uint32_t ARelation, bool AExtrait) {
        TypeRelationRessources r = *FBaseXi->XiRelationRessources->Donnees(ARelation);
        r.EstExtrait = AExtrait;
        FBaseXi->XiRelationRessources->EcrireArticleLocal(ARelation, r);
    }
    // The user's stream as the base writes it.
    QByteArray Ecrire() {
        const QString nom = FDossier.filePath(QStringLiteral("ecrit.util"));
        EXPECT_TRUE(FBase->EcrireParametresUtilisateursSous(nom));
        QFile f(nom);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Reads AOctets as the user's file of the base.
    void Lire(const QByteArray& AOctets) {
        const QString nom = FBase->NomFichierParametresUtilisateur(1, 2);
        QFile f(nom);
        ASSERT_TRUE(FDossier.path().size() > 0 && QDir().mkpath(QFileInfo(nom).absolutePath()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(AOctets);
        f.close();
        const Ref<IErreur> erreur = FBase->LireParametresUtilisateursDepuisFichier(1, 2);
        EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage().toStdString() : std::string());
    }
    TProprietesAvecEtats& Couleurs() const { return FBase->ParametresUtilisateur()->Couleurs(); }

    QTemporaryDir FDossier;
    Ref<TInstanciateurBaseMonoposte> FInstanciateur = Creer<TInstanciateurBaseMonoposte>();
    std::unique_ptr<TBaseXiZV> FBaseXi;
    std::unique_ptr<TSupNetBaseMonoposte> FBase;
};

} // namespace zv::test
