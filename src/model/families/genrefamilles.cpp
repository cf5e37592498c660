#include "model/families/genrefamilles.h"

#include "foundation/containers/ensemble.h"

#include <QtCore/QStringList>

namespace zv {

namespace genrefamilles {

const char16_t* const cLibelles[cNombreGenresFamilles] = {
    u"Matières",    u"Enseignants", u"Promotions",           u"Étudiants",         u"Salles",
    u"Cursus",      u"Modules",     u"Cours",                u"Entreprises",       u"Maîtres de stage",
    u"Périodes de notation",        u"Panneaux lumineux",    u"Calendriers de notation", u"Calendriers"};

bool EstGenre(TypeGenreFamilles AGenre) {
    return int(AGenre) < cNombreGenresFamilles;
}

} // namespace genrefamilles

QString LibelleDeGenreFamille(TypeGenreFamilles AGenre) {
    return genrefamilles::EstGenre(AGenre) ? QString::fromUtf16(genrefamilles::cLibelles[int(AGenre)]) : QString();
}

TypeGenreFamilles GenreFamilleDeLibelle(const QString& ALibelle) {
    for (int genre = 0; genre < cNombreGenresFamilles; ++genre)
        if (ALibelle == QString::fromUtf16(genrefamilles::cLibelles[genre]))
            return TypeGenreFamilles(genre);
    return TypeGenreFamilles::GF_Matieres;
}

QString IdentifiantDeGenreFamille(TypeGenreFamilles AGenre) {
    return genrefamilles::EstGenre(AGenre) ? NomValeurEnumeration(*TypeInfo<TypeGenreFamilles>(), int64_t(AGenre))
                                           : QString();
}

TypeGenreFamilles GenreFamilleDeIdentifiant(const QString& ATexte) {
    for (int genre = 0; genre < cNombreGenresFamilles; ++genre)
        if (ATexte == IdentifiantDeGenreFamille(TypeGenreFamilles(genre)))
            return TypeGenreFamilles(genre);
    return TypeGenreFamilles::GF_Matieres;
}

TypeArrayOfGenreFamilles GenresFamillesProposes(bool AAvecPeriodesNotation, bool AAvecPanneaux, bool AAvecStages,
                                                bool AAvecCursusModules, bool AAvecEleves) {
    using G = TypeGenreFamilles;
    TypeEnsembleString libelles;
    for (int i = 0; i < cNombreGenresFamilles; ++i) {
        const G genre = G(i);
        if (genre == G::GF_CalendriersNotation)
            continue;
        if (genre == G::GF_PeriodesNotation && !AAvecPeriodesNotation)
            continue;
        if (genre == G::GF_PanneauLumineux && !AAvecPanneaux)
            continue;
        if ((genre == G::GF_Entreprises || genre == G::GF_MaitresDeStage) && !AAvecStages)
            continue;
        if ((genre == G::GF_Cursus || genre == G::GF_Modules) && !AAvecCursusModules)
            continue;
        if ((genre == G::GF_Eleves || genre == G::GF_Entreprises || genre == G::GF_MaitresDeStage ||
             genre == G::GF_PeriodesNotation) &&
            !AAvecEleves)
            continue;
        libelles.Add(LibelleDeGenreFamille(genre));
    }
    TypeArrayOfGenreFamilles genres;
    for (const QString& libelle : libelles)
        genres.append(GenreFamilleDeLibelle(libelle));
    return genres;
}

QString TexteDesGenresFamilles(const TypeGenresFamilles& AGenres) {
    QStringList textes;
    for (int genre = 0; genre < cNombreGenresFamilles; ++genre)
        if (AGenres.Contient(TypeGenreFamilles(genre)))
            textes.append(IdentifiantDeGenreFamille(TypeGenreFamilles(genre)));
    return textes.join(QStringLiteral(", "));
}

TypeGenreFamilles GenreFamilleDeGenreRessourceEx(TypeGenreRessourceEx AGenre) {
    switch (AGenre) {
    case TypeGenreRessourceEx::ClasseEx:
    case TypeGenreRessourceEx::PartieEx:
        return TypeGenreFamilles::GF_Classes;
    case TypeGenreRessourceEx::SalleEx:
        return TypeGenreFamilles::GF_Salles;
    case TypeGenreRessourceEx::EleveEx:
        return TypeGenreFamilles::GF_Eleves;
    case TypeGenreRessourceEx::MatiereEx:
        return TypeGenreFamilles::GF_Matieres;
    default:
        return TypeGenreFamilles::GF_Professeurs;
    }
}

void ExtraireTexteMemo(const QString& AMemo, int32_t AMode, bool& ATronque, int32_t ANumeroLigne,
                       const QString& ARemplacement, QString& AResultat) {
    ATronque = false;
    switch (AMode) {
    case 1: {
        QString texte = AMemo;
        texte.replace(QStringLiteral("\n\r"), ARemplacement);
        texte.replace(QStringLiteral("\r\n"), ARemplacement);
        texte.replace(QLatin1Char('\n'), ARemplacement);
        texte.replace(QLatin1Char('\r'), ARemplacement);
        AResultat = texte;
        break;
    }
    case 2: {
        qsizetype fin = 0;
        while (fin < AMemo.size() && AMemo[fin] != u'\r' && AMemo[fin] != u'\n')
            ++fin;
        ATronque = fin < AMemo.size();
        AResultat = AMemo.left(fin);
        break;
    }
    case 3: {
        // A line break at the very end starts no line.
        int32_t ligne = 0;
        qsizetype debut = 0;
        while (debut < AMemo.size()) {
            qsizetype fin = debut;
            while (fin < AMemo.size() && AMemo[fin] != u'\r' && AMemo[fin] != u'\n')
                ++fin;
            if (ligne == ANumeroLigne) {
                AResultat = AMemo.mid(debut, fin - debut);
                return;
            }
            if (fin + 1 < AMemo.size() && AMemo[fin] == u'\r' && AMemo[fin + 1] == u'\n')
                ++fin;
            debut = fin + 1;
            ++ligne;
        }
        AResultat = AMemo;
        break;
    }
    default:
        AResultat = AMemo;
    }
}

} // namespace zv
