// With both command switches on, every commit is appended to the base file and replayed when the
// base is read again. Records are added, changed and deleted at random (courses with their
// relations, students with their grades, alone or in batches, committed or rolled back), the base
// is saved and read again at random points, and after each reading it equals, record by record
// by stored identifier, a model of what was committed.

#include "model/base/testsupportbasezv.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace zv {
namespace rejeucommandes_test {

using M = TypeModeOuvertureFichier;
using namespace test;

struct TCoursModele {
    QString Memo;
    std::multiset<uint32_t> Ressources; // identifiers of the resources of its relations
    friend bool operator==(const TCoursModele&, const TCoursModele&) = default;
};

struct TEleveModele {
    QString Nom;
    QString Email;
    std::map<uint32_t, int32_t> Notes; // by identifier of the assignment
    friend bool operator==(const TEleveModele&, const TEleveModele&) = default;
};

struct TModele {
    std::map<uint32_t, TCoursModele> Cours;
    std::map<uint32_t, TEleveModele> Eleves;
    friend bool operator==(const TModele&, const TModele&) = default;
};

void PrintTo(const TModele& AModele, std::ostream* AFlux) {
    *AFlux << AModele.Cours.size() << " courses, " << AModele.Eleves.size() << " students";
}

// The courses and students of the base, by stored identifier.
TModele Extraire(const TBaseXiZV& AXi) {
    TModele modele;
    TCardinalDynArray numeros;
    AXi.XiCours->ListeNumeros(numeros);
    for (uint32_t n : std::as_const(numeros))
        modele.Cours[AXi.XiCours->IdentDepuisNumero(n)].Memo = AXi.XiCours->Donnees(n)->Memo;
    AXi.XiRelationCours->ListeNumeros(numeros);
    for (uint32_t n : std::as_const(numeros)) {
        const TypeRelationCours* r = AXi.XiRelationCours->Donnees(n);
        modele.Cours[AXi.XiCours->IdentDepuisNumero(r->NumeroCours)].Ressources.insert(
            AXi.XiRessource->IdentDepuisNumero(r->NumeroRessource));
    }
    AXi.XiEleve->ListeNumeros(numeros);
    for (uint32_t n : std::as_const(numeros)) {
        TEleveModele& e = modele.Eleves[AXi.XiEleve->IdentDepuisNumero(n)];
        e.Nom = AXi.XiEleve->Donnees(n)->Nom;
        e.Email = AXi.XiEleve->Donnees(n)->Email;
    }
    AXi.XiNoteDEleve->ListeNumeros(numeros);
    for (uint32_t n : std::as_const(numeros)) {
        const TypeNoteDEleve* note = AXi.XiNoteDEleve->Donnees(n);
        modele.Eleves[AXi.XiEleve->IdentDepuisNumero(note->NumeroEleve)]
            .Notes[AXi.XiDevoir->IdentDepuisNumero(note->NumeroDevoir)] = note->Note;
    }
    return modele;
}

class TOperations {
public:
    TOperations(TBaseGenereeEssai& AEssai, uint32_t AGraine) : FEssai(AEssai), FHasard(AGraine) {}

    TBaseXiZV& Xi() { return FEssai.Xi(); }
    uint32_t Hasard(uint32_t ABorne) { return ABorne == 0 ? 0 : uint32_t(FHasard() % ABorne); }
    uint32_t Au(const TCardinalDynArray& ANumeros) { return ANumeros.isEmpty() ? 0 : ANumeros[Hasard(uint32_t(ANumeros.size()))]; }
    TCardinalDynArray Numeros(TCustomXi& ATable) {
        TCardinalDynArray numeros;
        ATable.ListeNumeros(numeros);
        return numeros;
    }

    // One random operation, told to AModele; a table that refuses it raises (the caller rolls back).
    void Un(TModele& AModele) {
        switch (Hasard(9)) {
        case 0:
        case 1: AjouterCours(AModele); break;
        case 2: ModifierCours(AModele); break;
        case 3: SupprimerCours(AModele, 1 + Hasard(3)); break;
        case 4:
        case 5: AjouterEleve(AModele); break;
        case 6: ModifierEleve(AModele); break;
        case 7: ModifierNote(AModele); break;
        default: SupprimerEleve(AModele); break;
        }
    }

    void AjouterCours(TModele& AModele) {
        const TCardinalDynArray ressources = Numeros(*Xi().XiRessource);
        const TCardinalDynArray matieres = Numeros(*Xi().XiMatiere);
        TypeCours c;
        Xi().XiCours->InitialiserArticle(c);
        c.Createur = TypeModifiant{TypeGenreModifiant::dmRessource, Au(ressources)};
        c.DernierModifiant = c.Createur;
        c.NumeroMatiere = Au(matieres);
        c.Place = int32_t(Hasard(10));
        c.Duree = 2;
        c.Etat = TypeEtatCours::Pose;
        c.DomaineCours = TypeDomaine{3, 4, 5};
        c.DomainePotentiel = c.DomaineCours;
        c.NombreSemaines = 3;
        c.Memo = QStringLiteral("Cours %1").arg(++FCompteur);
        const uint32_t cours = Xi().XiCours->Ajouter(c);
        TCoursModele& m = AModele.Cours[Xi().XiCours->IdentDepuisNumero(cours)];
        m.Memo = c.Memo;
        for (uint32_t k = 1 + Hasard(3); k > 0; --k) {
            TypeRelationCours r;
            Xi().XiRelationCours->InitialiserArticle(r);
            r.NumeroCours = cours;
            r.NumeroRessource = Au(ressources);
            r.DomaineRelation = c.DomaineCours;
            Xi().XiRelationCours->Ajouter(r);
            m.Ressources.insert(Xi().XiRessource->IdentDepuisNumero(r.NumeroRessource));
        }
    }

    void ModifierCours(TModele& AModele) {
        const uint32_t cours = Au(Numeros(*Xi().XiCours));
        if (cours == 0)
            return;
        TypeCours c = *Xi().XiCours->Donnees(cours);
        c.Memo = QStringLiteral("Changé %1").arg(++FCompteur);
        Xi().XiCours->ModifierArticle(cours, c);
        AModele.Cours[Xi().XiCours->IdentDepuisNumero(cours)].Memo = c.Memo;
    }

    // ANombre courses and their relations, each list in one deletion.
    void SupprimerCours(TModele& AModele, uint32_t ANombre) {
        const TCardinalDynArray tous = Numeros(*Xi().XiCours);
        std::set<uint32_t> choisis;
        for (uint32_t i = 0; i < ANombre && !tous.isEmpty(); ++i)
            choisis.insert(Au(tous));
        if (choisis.empty())
            return;
        TCardinalDynArray relations;
        for (uint32_t n : Numeros(*Xi().XiRelationCours))
            if (choisis.count(Xi().XiRelationCours->Donnees(n)->NumeroCours))
                relations.append(n);
        TCardinalDynArray cours(choisis.begin(), choisis.end());
        std::vector<uint32_t> idents;
        for (uint32_t n : std::as_const(cours))
            idents.push_back(Xi().XiCours->IdentDepuisNumero(n));
        Xi().XiRelationCours->SupprimerListe(relations);
        if (cours.size() == 1)
            Xi().XiCours->Supprimer(cours.first());
        else
            Xi().XiCours->SupprimerListe(cours);
        for (uint32_t ident : idents)
            AModele.Cours.erase(ident);
    }

    void AjouterEleve(TModele& AModele) {
        const int32_t i = ++FCompteur;
        TypeEleve e;
        Xi().XiEleve->InitialiserArticle(e);
        e.Nom = QStringLiteral("Ajouté%1").arg(i);
        e.Prenom = QStringLiteral("Zoé");
        e.Identifiant = QStringLiteral("AJ%1").arg(i);
        e.NumeroNational = QStringLiteral("9%1").arg(i, 10, 10, QLatin1Char('0'));
        e.InfoNaissance.Date = EncodeDate(2005, 1 + i % 12, 1 + i % 28);
        e.Email = QStringLiteral("ajoute%1@exemple.fr").arg(i);
        const uint32_t eleve = Xi().XiEleve->Ajouter(e);
        TEleveModele& m = AModele.Eleves[Xi().XiEleve->IdentDepuisNumero(eleve)];
        m.Nom = e.Nom;
        m.Email = e.Email;
        const TCardinalDynArray devoirs = Numeros(*Xi().XiDevoir);
        std::set<uint32_t> choisis;
        for (uint32_t k = Hasard(4); k > 0; --k)
            choisis.insert(Au(devoirs));
        for (uint32_t devoir : choisis) {
            TypeNoteDEleve n;
            Xi().XiNoteDEleve->InitialiserArticle(n);
            n.NumeroEleve = eleve;
            n.NumeroDevoir = devoir;
            n.Note = TypeNote(Hasard(2001));
            Xi().XiNoteDEleve->Ajouter(n);
            m.Notes[Xi().XiDevoir->IdentDepuisNumero(devoir)] = n.Note;
        }
    }

    void ModifierEleve(TModele& AModele) {
        const uint32_t eleve = Au(Numeros(*Xi().XiEleve));
        if (eleve == 0)
            return;
        TypeEleve e = *Xi().XiEleve->Donnees(eleve);
        e.Nom = QStringLiteral("Renommé%1").arg(++FCompteur);
        e.Email = QStringLiteral("renomme%1@exemple.fr").arg(FCompteur);
        Xi().XiEleve->ModifierArticle(eleve, e);
        TEleveModele& m = AModele.Eleves[Xi().XiEleve->IdentDepuisNumero(eleve)];
        m.Nom = e.Nom;
        m.Email = e.Email;
    }

    void ModifierNote(TModele& AModele) {
        const uint32_t numero = Au(Numeros(*Xi().XiNoteDEleve));
        if (numero == 0)
            return;
        TypeNoteDEleve n = *Xi().XiNoteDEleve->Donnees(numero);
        n.Note = TypeNote(Hasard(2001));
        Xi().XiNoteDEleve->ModifierArticle(numero, n);
        AModele.Eleves[Xi().XiEleve->IdentDepuisNumero(n.NumeroEleve)].Notes[Xi().XiDevoir->IdentDepuisNumero(n.NumeroDevoir)] =
            n.Note;
    }

    // A student with his grades and his places in groups.
    void SupprimerEleve(TModele& AModele) {
        const uint32_t eleve = Au(Numeros(*Xi().XiEleve));
        if (eleve == 0)
            return;
        TCardinalDynArray notes, places;
        for (uint32_t n : Numeros(*Xi().XiNoteDEleve))
            if (Xi().XiNoteDEleve->Donnees(n)->NumeroEleve == eleve)
                notes.append(n);
        for (uint32_t n : Numeros(*Xi().XiRelationRessourceEleve))
            if (Xi().XiRelationRessourceEleve->Donnees(n)->NumeroEleve == eleve)
                places.append(n);
        const uint32_t ident = Xi().XiEleve->IdentDepuisNumero(eleve);
        Xi().XiNoteDEleve->SupprimerListe(notes);
        Xi().XiRelationRessourceEleve->SupprimerListe(places);
        Xi().XiEleve->Supprimer(eleve);
        AModele.Eleves.erase(ident);
    }

private:
    TBaseGenereeEssai& FEssai;
    std::mt19937 FHasard;
    int32_t FCompteur = 0;
};

// Commands name records by identifier: every stored table of the base has one, with its unique
// index (a table without would be named by number, which a save and a read change).
TEST(RejeuCommandes, ChaqueTableStockeeALIdentifiantDeSesLignes) {
    TBaseGenereeEssai essai; // of the program's version: every table is stored
    ASSERT_GT(essai.Base().NombreNetTables(), 140);
    for (int32_t i = 0; i < essai.Base().NombreNetTables(); ++i) {
        TNetXi* table = essai.Base().GetNetTableParNum(i);
        if (!table->Table())
            continue;
        EXPECT_NE(table->Table()->IndexIdent(), nullptr) << table->Nom().toStdString();
    }
}

TEST(RejeuCommandes, DixMilleOperationsAuHasardSeRelisentCommeCommitees) {
    TBaseGenereeEssai essai;
    essai.Generer(0.002);
    essai.Creer(QStringLiteral("rejeu.zvn"));
    const QString nom = essai.Base().NomFichier();
    TModele commite = Extraire(essai.Xi());
    ASSERT_FALSE(commite.Cours.empty());
    ASSERT_FALSE(commite.Eleves.empty());

    TOperations operations(essai, 20261217u);
    int32_t faites = 0, relectures = 0, enregistrements = 0, annulees = 0;
    while (faites < 10000) {
        const uint32_t tirage = operations.Hasard(100);
        if (tirage < 2) {
            essai.Base().Enregistrer();
            ++enregistrements;
            continue;
        }
        if (tirage < 4) {
            essai.Base().FermerBase();
            essai.Base().LireBaseDepuisFichiersParModes(nom, {M::GOF_LectureEcriture});
            essai.Base().SetControle1(true);
            essai.Base().SetControle2(true);
            ++relectures;
            ASSERT_EQ(Extraire(essai.Xi()), commite) << "reading " << relectures << " after " << faites << " operations";
            continue;
        }
        // A batch of 1 to 12 operations in one transaction, each in a child of its own, or one
        // operation committed at once; a batch is rolled back now and then.
        const bool lot = tirage < 70;
        TModele enCours = commite;
        Ref<ITransactionBase> transaction = lot ? essai.Base().DebuterTransaction(false) : nullptr;
        for (uint32_t n = lot ? 1 + operations.Hasard(12) : 1; n > 0; --n, ++faites) {
            TModele apres = enCours;
            Ref<ITransactionBase> enfant = essai.Base().DebuterTransaction(false);
            try {
                operations.Un(apres);
                enfant->Valider();
                enCours = std::move(apres);
            } catch (const Exception&) {
                enfant->Annuler();
            }
        }
        if (lot && operations.Hasard(10) == 0) {
            transaction->Annuler();
            ++annulees;
            continue;
        }
        if (lot)
            transaction->Valider();
        commite = std::move(enCours);
    }
    essai.Base().FermerBase();
    essai.Base().LireBaseDepuisFichiersParModes(nom, {M::GOF_LectureSeule});
    EXPECT_EQ(Extraire(essai.Xi()), commite);
    EXPECT_GE(relectures, 20);
    EXPECT_GE(enregistrements, 20);
    EXPECT_GE(annulees, 10);
}

} // namespace rejeucommandes_test
} // namespace zv
