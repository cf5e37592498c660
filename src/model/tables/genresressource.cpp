#include "model/tables/genresressource.h"

#include <QtCore/QStringList>

namespace zv {

namespace genresressource {

struct TInfosGenre {
    const char* FIdentifiant;
    const char* FLibelle;
    TypeGenreRessourceEx FGenreEx;
};

constexpr TInfosGenre cInfosGenres[] = {
    {"Professeur", "Enseignants", TypeGenreRessourceEx::ProfesseurEx},
    {"Groupe", "Regroupements", TypeGenreRessourceEx::GroupeEx},
    {"Classe", "Promotions", TypeGenreRessourceEx::ClasseEx},
    {"TD", "TD", TypeGenreRessourceEx::PartieEx},
    {"Option", "Options", TypeGenreRessourceEx::PartieEx},
    {"Salle", "Salles", TypeGenreRessourceEx::SalleEx},
};

// Kinds 0 to 10; none for the three kinds without identifier.
constexpr const char* cIdentifiantsEx[] = {"ProfesseurEx", "GroupeEx", "ClasseEx", "PartieEx",    "SalleEx",   "EleveEx",
                                           nullptr,        nullptr,    nullptr,    "PartitionEx", "InvalideEx"};

const TInfosGenre* InfosGenre(TypeGenreRessource AGenre) {
    const auto indice = size_t(AGenre);
    return indice < std::size(cInfosGenres) ? &cInfosGenres[indice] : nullptr;
}

} // namespace genresressource

bool IdentifiantDeGenreRessource(TypeGenreRessource AGenre, QString& ATexte) {
    const genresressource::TInfosGenre* infos = genresressource::InfosGenre(AGenre);
    if (!infos)
        return false;
    ATexte = QString::fromLatin1(infos->FIdentifiant);
    return true;
}

bool IdentifiantCourtDeGenreRessource(TypeGenreRessource AGenre, QString& ATexte) {
    QString texte;
    if (!IdentifiantDeGenreRessource(AGenre, texte))
        return false;
    texte.chop(1);
    ATexte = texte;
    return true;
}

QString LibelleDeGenreRessource(TypeGenreRessource AGenre) {
    const genresressource::TInfosGenre* infos = genresressource::InfosGenre(AGenre);
    return infos ? QString::fromLatin1(infos->FLibelle) : QString();
}

TypeGenreRessourceEx GenreRessourceExDeGenreRessource(TypeGenreRessource AGenre) {
    const genresressource::TInfosGenre* infos = genresressource::InfosGenre(AGenre);
    return infos ? infos->FGenreEx : TypeGenreRessourceEx::InvalideEx;
}

bool IdentifiantDeGenreRessourceEx(TypeGenreRessourceEx AGenre, QString& ATexte) {
    const auto indice = size_t(AGenre);
    if (indice >= std::size(genresressource::cIdentifiantsEx) || !genresressource::cIdentifiantsEx[indice])
        return false;
    ATexte = QString::fromLatin1(genresressource::cIdentifiantsEx[indice]);
    return true;
}

QString TexteDeGenresRessourcesEx(const TypeGenresRessourcesEx& AGenres) {
    QStringList textes;
    for (int genre = 0; genre < 16; ++genre) {
        QString texte;
        if (AGenres.Contient(TypeGenreRessourceEx(genre)) && IdentifiantDeGenreRessourceEx(TypeGenreRessourceEx(genre), texte))
            textes.append(texte);
    }
    return textes.join(QStringLiteral(", "));
}

int32_t ModeSelectionDeGenreRessourceEx(TypeGenreRessourceEx AGenre) {
    switch (AGenre) {
    case TypeGenreRessourceEx::ProfesseurEx:
        return 1;
    case TypeGenreRessourceEx::GroupeEx:
        return 2;
    case TypeGenreRessourceEx::ClasseEx:
    case TypeGenreRessourceEx::PartieEx:
        return 3;
    case TypeGenreRessourceEx::SalleEx:
        return 4;
    case TypeGenreRessourceEx::EleveEx:
        return 5;
    case TypeGenreRessourceEx::MatiereEx:
        return 6;
    default:
        return 0;
    }
}

uint32_t TMethodesGenresRessources::GenresRessourcesExEnCardinal(const TypeGenresRessourcesEx& AGenres) {
    uint32_t valeur = 0;
    for (int genre = 0; genre < 16; ++genre)
        if (AGenres.Contient(TypeGenreRessourceEx(genre)))
            valeur |= 1u << genre;
    return valeur;
}

TypeGenresRessourcesEx TMethodesGenresRessources::CardinalEnGenresRessourcesEx(uint32_t AValeur) {
    TypeGenresRessourcesEx genres;
    for (int genre = 0; genre < 16; ++genre)
        if (AValeur >> genre & 1u)
            genres.Inclure(TypeGenreRessourceEx(genre));
    return genres;
}

TRessourceExDynArray TableauRessourcesEx(TypeGenreRessourceEx AGenre, const QList<uint32_t>& ANumeros) {
    TRessourceExDynArray ressources;
    ressources.reserve(ANumeros.size());
    for (uint32_t numero : ANumeros)
        ressources.append({AGenre, numero});
    return ressources;
}

TypeGenresRessourcesEx GenresPresents(const TRessourceExDynArray& ARessources) {
    TypeGenresRessourcesEx genres;
    for (const TypeRessourceEx& ressource : ARessources)
        if (ressource.Numero != 0)
            genres.Inclure(ressource.Genre);
    return genres;
}

} // namespace zv
