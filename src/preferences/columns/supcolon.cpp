#include "preferences/columns/supcolon.h"

#include "foundation/core/classefinalisable.h"
#include "foundation/serialisation/serialisation.h"
#include "model/families/familles.h"
#include "preferences/visibility/outilsvisibilite.h"
#include "records/indexes/indexcomparaison.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace zv {

namespace supcolon {

// The table and what the lists registered.
class TSingletonInfosColonnes : public TClasseFinalisable {
public:
    static TSingletonInfosColonnes& Instance() {
        static TSingletonInfosColonnes instance;
        return instance;
    }
    static void Finaliser() { Instance().FTable.reset(); }

    void Recenser() {
        if (!FRecense) {
            RecenserPourFinalisation<TSingletonInfosColonnes>();
            FRecense = true;
        }
    }

    std::unique_ptr<TXiInfosColonne> FTable;
    QList<TColonneHelperClass> FCatalogues;
    std::array<TColonneHelperClass, cNombreListes> FCataloguesDeNoms{};

private:
    bool FRecense = false;
};

TSingletonInfosColonnes& Infos() {
    return TSingletonInfosColonnes::Instance();
}

// Every catalogue, in registration order, on the table.
template <class F>
void PourChaqueCatalogue(TXiInfosColonne& ATable, F AFonction) {
    const QList<TColonneHelperClass> catalogues = ATable.Catalogues();
    for (TColonneHelperClass catalogue : catalogues)
        AFonction(*catalogue);
}

bool EstColonneBidon(const TXiInfosColonne& ATable, const TypeInfosColonne& AInfos) {
    const QList<TColonneHelperClass>& catalogues = ATable.Catalogues();
    return std::any_of(catalogues.cbegin(), catalogues.cend(),
                       [&](TColonneHelperClass c) { return c->InfosColonneEstColonneBidon(AInfos); });
}

template <class T>
void LireValeurTypee(IFormatter& AFormateur, T& AValeur) {
    if (AFormateur.LireValeur(&AValeur, TypeInfo<T>()) <= 0)
        outilsvisibilite::ErreurLecture();
}

TypeInfosColonne LireEnregistrement(IFormatter& AFormateur) {
    using namespace outilsvisibilite;
    TypeInfosColonne infos;
    LireValeurTypee(AFormateur, infos.Genre);
    LireValeurTypee(AFormateur, infos.Liste);
    infos.NomColonne = LireChaine(AFormateur);
    LireValeurTypee(AFormateur, infos.Attributs);
    infos.LibelleCourt = LireChaine(AFormateur);
    infos.LibelleLong = LireChaine(AFormateur);
    infos.Rang = LireInteger(AFormateur);
    infos.NumeroFamille = LireCardinal(AFormateur);
    for (int32_t& taille : infos.Taille)
        taille = LireInteger(AFormateur);
    return infos;
}

// The family of a stored Ident for the lists whose columns may stand for one; 0 otherwise.
uint32_t FamilleLue(TypeEnumereListe AListe, uint32_t AIdent, TXiFamille* AFamilles) {
    if (AIdent == 0 || !AFamilles || !EstListeAvecColonnesFamille(AListe))
        return 0;
    return AFamilles->NumeroDepuisIdent(AIdent);
}

// The Ident written for the family of a record; 0 for none or a family that no longer exists.
uint32_t IdentFamilleEcrit(const TypeInfosColonne& AInfos, TXiFamille* AFamilles) {
    if (AInfos.NumeroFamille == 0 || !AFamilles || !EstListeAvecColonnesFamille(AInfos.Liste))
        return 0;
    return AFamilles->IdentDepuisNumero(AInfos.NumeroFamille);
}

} // namespace supcolon

using namespace supcolon;

void RecenserCatalogueColonnes(TColonneHelperClass ACatalogue, std::initializer_list<TypeEnumereListe> ANoms) {
    if (!ACatalogue)
        return;
    if (!Infos().FCatalogues.contains(ACatalogue))
        Infos().FCatalogues.append(ACatalogue);
    for (const TypeEnumereListe liste : ANoms)
        Infos().FCataloguesDeNoms[size_t(liste)] = ACatalogue;
}

void OublierCataloguesColonnes() {
    Infos().FCatalogues.clear();
    Infos().FCataloguesDeNoms.fill(nullptr);
}

TXiInfosColonne& TableInfosColonnes() {
    if (!Infos().FTable)
        CreerTableInfosColonnes();
    return *Infos().FTable;
}

void CreerTableInfosColonnes() {
    Infos().FTable.reset();
    auto table = std::make_unique<TXiInfosColonne>();
    for (TColonneHelperClass catalogue : std::as_const(Infos().FCatalogues))
        table->AjouterHelper(catalogue);
    Infos().FTable = std::move(table);
    Infos().Recenser();
}

void InitialiserInfosColonnesParDefaut(TypeAcces AAutorisations, bool AAvecRangAZero) {
    CreerTableInfosColonnes();
    TXiInfosColonne& table = TableInfosColonnes();
    PourChaqueCatalogue(table, [&](const TColonneHelper& c) {
        c.CreerPointeursInfosColonneParDefaut(AAutorisations, table, AAvecRangAZero);
    });
    TCardinalDynArray numeros;
    table.IndexNom()->ListeNumeros(numeros);
    for (const uint32_t numero : numeros) {
        TypeInfosColonne infos = *table.Donnees(numero);
        for (TColonneHelperClass catalogue : table.Catalogues())
            if (catalogue->InitialiserLibellesColonnes(infos))
                break;
        table.Modifier(numero, infos);
    }
    PourChaqueCatalogue(table, [&](const TColonneHelper& c) { c.InitialiserColonnesSupprimables(table); });
    PourChaqueCatalogue(table, [&](const TColonneHelper& c) { c.InitialiserColonnesNonVisiblesParDefaut(table); });
}

void InitialiserToutesAutorisationsColonnes(TypeAcces AAutorisations) {
    TXiInfosColonne& table = TableInfosColonnes();
    PourChaqueCatalogue(table,
                        [&](const TColonneHelper& c) { c.InitialiserAutorisationsColonnes(AAutorisations, table); });
}

bool ChercherInfosColonne(TypeEnumereListe AListe, const QString& ANomColonne) {
    TXiInfosColonne& table = TableInfosColonnes();
    const uint32_t numero = table.NumeroDeColonne(AListe, ANomColonne);
    return numero != 0 && table.GestionCourant()->Acceder(numero);
}

bool LaColonneEstVisible(TypeEnumereListe AListe, const QString& ANomColonne) {
    const TXiInfosColonne* table = Infos().FTable.get();
    const TypeInfosColonne* infos = table ? table->Donnees(table->NumeroDeColonne(AListe, ANomColonne)) : nullptr;
    return infos && infos->Attributs.Contient(TypeAttributColonne::ColVisible);
}

bool LaColonneEstAutorisee(TypeEnumereListe AListe, const QString& ANomColonne) {
    const TXiInfosColonne* table = Infos().FTable.get();
    const TypeInfosColonne* infos = table ? table->Donnees(table->NumeroDeColonne(AListe, ANomColonne)) : nullptr;
    return infos && infos->Attributs.Contient(TypeAttributColonne::ColAutorise);
}

bool IlExisteUneColonneDeNomDansListe(TypeEnumereListe AListe, const QString& ANomColonne, TXiFamille* AFamilles) {
    const TColonneHelperClass catalogue = Infos().FCataloguesDeNoms[size_t(AListe)];
    return catalogue && catalogue->IlExisteUneColonneDeNom(ANomColonne, AFamilles);
}

void RenumeroterRangsListe(TypeEnumereListe AListe) {
    TXiInfosColonne& table = TableInfosColonnes();
    const TCardinalDynArray numeros = table.NumerosDeListeParRang(AListe);
    int32_t maximum = 0;
    const bool avecRang1 = std::any_of(numeros.cbegin(), numeros.cend(),
                                       [&](uint32_t n) { return table.Donnees(n)->Rang == 1; });
    if (avecRang1)
        maximum = table.Donnees(numeros.back())->Rang;
    std::vector<uint32_t> sansRang;
    for (const uint32_t numero : numeros) {
        const TypeInfosColonne& infos = *table.Donnees(numero);
        if (infos.Rang == 0 && !EstColonneBidon(table, infos))
            sansRang.push_back(numero);
    }
    std::sort(sansRang.begin(), sansRang.end());
    int32_t rang = maximum;
    for (const uint32_t numero : sansRang) {
        TypeInfosColonne infos = *table.Donnees(numero);
        infos.Rang = ++rang;
        table.Modifier(numero, infos);
    }
}

void RenumeroterRangsToutesListes() {
    for (int liste = 0; liste < cNombreListes; ++liste)
        RenumeroterRangsListe(TypeEnumereListe(liste));
}

bool EcrireInfosColonnes(IFormatter& AFormateur, TXiFamille* AFamilles) {
    TXiInfosColonne& table = TableInfosColonnes();
    TCardinalDynArray numeros;
    table.IndexRang()->ListeNumeros(numeros);
    AFormateur.EcrireInteger(int32_t(numeros.size()));
    bool premier = true;
    TypeEnumereListe listePrecedente{};
    int32_t rangPrecedent = 0;
    for (const uint32_t numero : numeros) {
        TypeInfosColonne infos = *table.Donnees(numero);
        if (premier || infos.Liste != listePrecedente)
            rangPrecedent = 0;
        premier = false;
        listePrecedente = infos.Liste;
        if (infos.Rang != 0 && rangPrecedent >= infos.Rang)
            infos.Rang = rangPrecedent + 1;
        rangPrecedent = infos.Rang;
        AFormateur.EcrireValeur(&infos.Genre, TypeInfo<TypeGenreInfosColonne>());
        AFormateur.EcrireValeur(&infos.Liste, TypeInfo<TypeEnumereListe>());
        AFormateur.EcrireChaine(infos.NomColonne);
        AFormateur.EcrireValeur(&infos.Attributs, TypeInfo<TypeAttributsColonne>());
        AFormateur.EcrireChaine(infos.LibelleCourt);
        AFormateur.EcrireChaine(infos.LibelleLong);
        AFormateur.EcrireInteger(infos.Rang);
        AFormateur.EcrireCardinal(IdentFamilleEcrit(infos, AFamilles));
        for (const int32_t taille : infos.Taille)
            AFormateur.EcrireInteger(taille);
    }
    return true;
}

bool LireInfosColonnes(IFormatter& AFormateur, TXiFamille* AFamilles) {
    TXiInfosColonne& table = TableInfosColonnes();
    const int32_t nombre = outilsvisibilite::LireInteger(AFormateur);
    for (int32_t i = 0; i < nombre; ++i) {
        const TypeInfosColonne lu = LireEnregistrement(AFormateur);
        if (EstListeServices(lu.Liste))
            continue;
        if (const uint32_t numero = table.NumeroDeColonne(lu.Liste, lu.NomColonne)) {
            TypeInfosColonne infos = *table.Donnees(numero);
            using A = TypeAttributColonne;
            if (lu.Attributs.Contient(A::ColVisible))
                infos.Attributs.Inclure(A::ColVisible);
            else
                infos.Attributs.Exclure(A::ColVisible);
            // A column the user may not hide is always shown.
            if (!infos.Attributs.Contient(A::ColSupprimable) && !infos.Attributs.Contient(A::ColVisible) &&
                infos.Attributs.Contient(A::ColAutorise))
                infos.Attributs.Inclure(A::ColVisible);
            if (lu.Rang > 0)
                infos.Rang = lu.Rang;
            infos.Taille = lu.Taille;
            infos.NumeroFamille = FamilleLue(lu.Liste, lu.NumeroFamille, AFamilles);
            table.Modifier(numero, infos);
        } else if (IlExisteUneColonneDeNomDansListe(lu.Liste, lu.NomColonne, AFamilles)) {
            TypeInfosColonne infos = lu;
            infos.NumeroFamille = FamilleLue(lu.Liste, lu.NumeroFamille, AFamilles);
            table.Ajouter(infos);
        }
    }
    RenumeroterRangsToutesListes();
    return true;
}

} // namespace zv
