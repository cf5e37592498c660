// The users file after one change: the whole users base written to its file again (crash-safe:
// temporary file, fsync, rename, fsync of the folder) with 500, 5 000 and 50 000 users, beside its
// floor measured the same way: one write and fsync of the same number of bytes.

#include "foundation/crypto/loginchiffre.h"
#include "model/initialisation.h"
#include "model/users/netbaseutilisateurs.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace zv;

namespace {

// A users file of ANombre users besides the built-in ones, open for writing.
std::unique_ptr<TGestionBaseUtilisateurs> FichierUtilisateurs(const QTemporaryDir& ADossier, int64_t ANombre) {
    InitialiserModele();
    auto gestion = std::make_unique<TGestionBaseUtilisateurs>(ADossier.path() + QStringLiteral("/Planning.profils"));
    gestion->Instancier();
    TXiUtilisateur& utilisateurs = *gestion->BaseXi()->XiUtilisateur;
    for (int64_t i = 0; i < ANombre; ++i) {
        TypeUtilisateur u;
        utilisateurs.InitialiserArticle(u);
        u.Nom = QStringLiteral("Nom%1").arg(i);
        u.Prenom = QStringLiteral("Prénom");
        u.Email = QStringLiteral("utilisateur%1@exemple.fr").arg(i);
        u.LoginUtilisateur.SetLoginEnClair(QStringLiteral("login%1").arg(i));
        u.MotDePasse = MotDePasseChiffreDepuisTexte(QStringLiteral("motdepasse%1").arg(i));
        utilisateurs.Ajouter(u);
    }
    if (gestion->Ouvrir(false) != 4)
        std::abort();
    return gestion;
}

void BM_ProfilsEcritureApresChangement(benchmark::State& AEtat) {
    QTemporaryDir dossier;
    const auto gestion = FichierUtilisateurs(dossier, AEtat.range(0));
    TXiUtilisateur& utilisateurs = *gestion->BaseXi()->XiUtilisateur;
    TypeLoginChiffre login;
    login.SetLoginEnClair(QStringLiteral("login0"));
    login.FModeComparaison = 3;
    const uint32_t numero = utilisateurs.UtilisateurParLogin(login);
    TypeUtilisateur u = *utilisateurs.ArticleDeNumero(numero, cAbsentNil);
    int64_t n = 0;
    for (auto _ : AEtat) {
        u.Email = QStringLiteral("change%1@exemple.fr").arg(++n);
        if (!utilisateurs.ModifierArticle(numero, u))
            std::abort();
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * QFile(gestion->NomFichier()).size());
    AEtat.counters["octets"] = double(QFile(gestion->NomFichier()).size());
}

void BM_ProfilsPlancherEcriture(benchmark::State& AEtat) {
    QTemporaryDir dossier;
    const auto gestion = FichierUtilisateurs(dossier, AEtat.range(0));
    QFile source(gestion->NomFichier());
    source.open(QIODevice::ReadOnly);
    const QByteArray octets = source.readAll();
    QFile fichier(dossier.path() + QStringLiteral("/plancher"));
    fichier.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    for (auto _ : AEtat) {
        fichier.resize(0);
        fichier.seek(0);
        fichier.write(octets);
        ::fsync(fichier.handle());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * octets.size());
}

} // namespace

BENCHMARK(BM_ProfilsEcritureApresChangement)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfilsPlancherEcriture)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
