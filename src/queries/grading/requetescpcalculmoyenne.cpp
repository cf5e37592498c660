#include "queries/grading/requetescpcalculmoyenne.h"

#include "foundation/text/formatsettings.h"

#include <QtCore/QRegularExpression>

#include <cmath>

namespace zv {

namespace {

constexpr TypeNote cUnite = 256;
// Above this every value is a reserved code.
constexpr TypeNote cDebutCodes = 0xFFE0;

TypeNote VersNote(TypeSommeNotes ASomme) {
    if (ASomme == NoteIndefinie)
        return NoteIndefinie;
    // A quotient may keep 100 hundredths: carry them into the whole part.
    if ((ASomme & 0xFF) >= 100)
        ASomme += 156;
    return static_cast<TypeNote>(ASomme > 0xFFF8 ? NoteIndefinie : ASomme);
}

} // namespace

TypeNote TRequetesCPCalculMoyenne::MoitieBaremeParDefaut() const {
    return VersNote(DiviserSommeParEntier(BaremeParDefaut(), 2));
}

uint32_t TRequetesCPCalculMoyenne::BaremeParDefautEntier() const { return EntierDeNote(BaremeParDefaut()); }

TypeNote TRequetesCPCalculMoyenne::MoitieBareme(TypeNote ABareme) const {
    if (ABareme == BaremeParDefaut())
        return MoitieBaremeParDefaut();
    return VersNote(DiviserSommeParEntier(ABareme, 2));
}

TypeNote TRequetesCPCalculMoyenne::RamenerAuBaremeParDefaut(TypeNote AValeur, TypeNote ABareme) const {
    if (!EstNote(AValeur) || ABareme == BaremeParDefaut())
        return AValeur;
    return VersNote(DiviserSommes(MultiplierNotesParReels(AValeur, BaremeParDefaut()), ABareme));
}

void TRequetesCPCalculMoyenne::AjouterNote(TypeNote ANote, TypeNote ACoefficient, bool AFacultatifNote,
                                           bool AFacultatifBonus, bool ASiSuperieureA10, TypeNote ABareme,
                                           bool ARamenerSur20, TypeTableauDeNotes& ATableau) const {
    if (ATableau.NombreTotalNotes == ATableau.NombreMaxNotes)
        ATableau.SetNombreMaxNotes(static_cast<uint16_t>(ATableau.NombreMaxNotes + 5));
    const int i = ++ATableau.NombreTotalNotes;
    ATableau.Notes(i) = ANote;
    if (EstNote(ANote)) {
        if (AFacultatifBonus)
            ++ATableau.NombreNotesFacultativesBonus;
        if (AFacultatifNote)
            ++ATableau.NombreNotesFacultativesNotes;
        if (!AFacultatifBonus && !AFacultatifNote)
            ++ATableau.NombreNotes;
    } else
        ACoefficient = 0;
    ATableau.Coefficients(i) = ACoefficient;
    ATableau.FacultatifsBonus(i) = AFacultatifBonus;
    ATableau.FacultatifsNotes(i) = AFacultatifNote;
    ATableau.SiSuperieuresA10(i) = ASiSuperieureA10;
    ATableau.Baremes(i) = ABareme;
    ATableau.RamenerSur20(i) = ARamenerSur20;
    if (ABareme != BaremeParDefaut())
        ++ATableau.NombreNotesSurBaremeAutreQue20;
}

void TRequetesCPCalculMoyenne::AjouterDepuis(const TypeTableauDeNotes& ASource, int AIndice,
                                             TypeTableauDeNotes& ACible) const {
    AjouterNote(ASource.Notes(AIndice), ASource.Coefficients(AIndice), ASource.FTableFacultatifsNotes[AIndice - 1],
                ASource.FTableFacultatifsBonus[AIndice - 1], ASource.FTableSiSuperieuresA10[AIndice - 1],
                ASource.Baremes(AIndice), ASource.FTableRamenerSur20[AIndice - 1], ACible);
}

TypeSommeNotes TRequetesCPCalculMoyenne::SommeNotesPonderees(const TypeTableauDeNotes& ATableau,
                                                             bool AAvecOptions) const {
    TypeSommeNotes somme = 0;
    for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
        const TypeNote note = ATableau.Notes(i);
        if (!EstNote(note))
            continue;
        if (!AAvecOptions) {
            somme = AjouterSommes(somme, note);
            continue;
        }
        TypeSommeNotes valeur = note;
        const TypeNote bareme = ATableau.Baremes(i);
        const TypeNote coefficient = ATableau.Coefficients(i);
        if (ATableau.EstBonus(i)) {
            const TypeNote moitie = MoitieBareme(bareme);
            if (note <= moitie)
                continue;
            valeur = EcartSommes(note, moitie);
        }
        if (coefficient >= cUnite)
            valeur = MultiplierSomme(valeur, coefficient);
        if (ATableau.FTableRamenerSur20[i - 1])
            valeur = DiviserSommes(MultiplierSomme(valeur, BaremeParDefaut()), bareme);
        if (coefficient < cUnite)
            valeur = MultiplierSomme(valeur, coefficient);
        somme = AjouterSommes(somme, valeur);
    }
    return somme;
}

TypeSommeNotes TRequetesCPCalculMoyenne::SommeBaremesPonderes(const TypeTableauDeNotes& ATableau,
                                                              bool AAvecOptions) const {
    TypeSommeNotes somme = 0;
    for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
        if (!EstNote(ATableau.Notes(i)))
            continue;
        if (!AAvecOptions) {
            somme = AjouterSommes(somme, ATableau.Baremes(i));
            continue;
        }
        if (ATableau.EstBonus(i))
            continue;
        const TypeNote bareme = ATableau.FTableRamenerSur20[i - 1] ? BaremeParDefaut() : ATableau.Baremes(i);
        somme = AjouterSommes(somme, MultiplierNotesParReels(bareme, ATableau.Coefficients(i)));
    }
    return somme;
}

bool TRequetesCPCalculMoyenne::SiSuperieureRetenue(const TypeTableauDeNotes& ATableau, int AIndice,
                                                   bool AFiltreSiSuperieure) const {
    return !AFiltreSiSuperieure || !ATableau.FTableSiSuperieuresA10[AIndice - 1]
        || ATableau.Notes(AIndice) > MoitieBareme(ATableau.Baremes(AIndice));
}

void TRequetesCPCalculMoyenne::FiltrerNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ACible,
                                            bool ATout, bool ANormales, bool AFacultativesNotes, bool ABonusAuDessus,
                                            bool AFiltreSiSuperieure) const {
    if (ATout && ACible.EstVide()) {
        CopierTableauDeNotes(ASource, ACible);
        return;
    }
    if (ACible.EstVide())
        InitialiserTableauDeNotes(ACible);
    for (int i = 1; i <= ASource.NombreTotalNotes; ++i) {
        bool retenue = ATout;
        if (!retenue) {
            const bool bonus = ASource.FTableFacultatifsBonus[i - 1];
            const bool facultativeNote = ASource.FTableFacultatifsNotes[i - 1];
            bool choisie = false;
            if (ANormales && !bonus && !facultativeNote)
                choisie = true;
            else if (AFacultativesNotes && facultativeNote)
                choisie = true;
            else if (ABonusAuDessus && bonus && ASource.Notes(i) > MoitieBareme(ASource.Baremes(i)))
                choisie = true;
            retenue = choisie && SiSuperieureRetenue(ASource, i, AFiltreSiSuperieure);
        }
        if (retenue)
            AjouterDepuis(ASource, i, ACible);
    }
}

TypeNote TRequetesCPCalculMoyenne::Quotient(const TypeTableauDeNotes& ATableau, bool AMixte) const {
    if (AMixte)
        return VersNote(DiviserSommes(MultiplierSomme(SommeNotesPonderees(ATableau, true), BaremeParDefaut()),
                                      SommeBaremesPonderes(ATableau, true)));
    return VersNote(DiviserSommes(SommeNotesPonderees(ATableau, true), SommeCoefficients(ATableau)));
}

TypeNote TRequetesCPCalculMoyenne::CalculerMoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool AAvecOptions,
                                                            TypeNote APoidsHaute, TypeNote APoidsBasse,
                                                            TypeArrondiNote AArrondi, TypeNote ABareme,
                                                            bool APlafonner) const {
    const TypeNote s = BaremeParDefaut();
    const bool mixte = ABareme == s && ATableau.NombreNotesSurBaremeAutreQue20 > 0;
    if (ATableau.NombreTotalNotes == 0)
        return NoteIndefinie;
    if (ATableau.NombreTotalNotes == 1) {
        const TypeNote note = ATableau.Notes(1);
        const TypeNote bareme = ATableau.Baremes(1);
        if (!AAvecOptions)
            return mixte ? RamenerAuBaremeParDefaut(note, bareme) : note;
        TypeNote resultat;
        const TypeNote moitie = mixte ? MoitieBareme(bareme) : MoitieBaremeParDefaut();
        if (ATableau.FTableSiSuperieuresA10[0] && note <= moitie)
            resultat = NoteIndefinie;
        else
            resultat = mixte ? RamenerAuBaremeParDefaut(note, bareme) : note;
        Arrondir(resultat, AArrondi, true);
        return resultat;
    }
    if (ATableau.NombreNotes == 0 && ATableau.NombreNotesFacultativesNotes == 0
        && ATableau.NombreNotesFacultativesBonus == 0) {
        // Only codes: one code shared by all (blanks aside) survives, two different ones give no result.
        TypeNote resultat = NoteIndefinie;
        for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
            const TypeNote code = ATableau.Notes(i);
            if (code == NoteIndefinie || code == resultat)
                continue;
            if (resultat == NoteVide || resultat == NoteIndefinie)
                resultat = code;
            else if (code != NoteVide) {
                resultat = NoteIndefinie;
                break;
            }
        }
        return resultat;
    }
    if (!AAvecOptions) {
        const TypeSommeNotes somme = SommeNotesPonderees(ATableau, false);
        if (mixte)
            return VersNote(
                DiviserSommes(MultiplierSomme(somme, s), SommeBaremesPonderes(ATableau, false)));
        return VersNote(DiviserSommeParEntier(
            somme, static_cast<uint16_t>(ATableau.NombreNotes + ATableau.NombreNotesFacultativesNotes
                                         + ATableau.NombreNotesFacultativesBonus)));
    }

    TypeTableauDeNotes travail;
    InitialiserTableauDeNotes(travail);
    TypeNote moyenne;
    const bool avecBonus = ATableau.NombreNotesFacultativesBonus > 0;
    if (ATableau.NombreNotes == 0 && ATableau.NombreNotesFacultativesNotes == 0) {
        CopierTableauDeNotes(ATableau, travail);
        PondererNotesExtremes(travail, APoidsHaute, APoidsBasse);
        moyenne = Quotient(travail, mixte);
    } else if (ATableau.NombreNotes == 0) {
        FiltrerNotes(ATableau, travail, false, false, true, false, true);
        PondererNotesExtremes(travail, APoidsHaute, APoidsBasse);
        FiltrerNotes(ATableau, travail, false, false, false, true, true);
        moyenne = Quotient(travail, mixte);
    } else {
        auto normalesEtBonus = [&](TypeTableauDeNotes& AW, const auto& AAjouterFacultatives) {
            FiltrerNotes(ATableau, AW, false, true, false, false, true);
            AAjouterFacultatives(AW);
            PondererNotesExtremes(AW, APoidsHaute, APoidsBasse);
            if (avecBonus)
                FiltrerNotes(ATableau, AW, false, false, false, true, true);
        };
        normalesEtBonus(travail, [](TypeTableauDeNotes&) {});
        moyenne = Quotient(travail, mixte);
        if (ATableau.NombreNotesFacultativesNotes > 0) {
            const TypeNote reference = moyenne;
            TypeTableauDeNotes avecFacultatives;
            InitialiserTableauDeNotes(avecFacultatives);
            // Each optional grade is measured against the average without any of them.
            normalesEtBonus(avecFacultatives, [&](TypeTableauDeNotes& AW) {
                for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
                    const TypeNote note = ATableau.Notes(i);
                    if (!ATableau.FTableFacultatifsNotes[i - 1] || !EstNote(note) || !EstNote(reference)
                        || !SiSuperieureRetenue(ATableau, i, true))
                        continue;
                    const TypeNote comparee = mixte ? RamenerAuBaremeParDefaut(note, ATableau.Baremes(i)) : note;
                    if (comparee <= reference)
                        continue;
                    if (mixte)
                        AjouterNote(note, ATableau.Coefficients(i), true, false, ATableau.FTableSiSuperieuresA10[i - 1],
                                    ATableau.Baremes(i), ATableau.FTableRamenerSur20[i - 1], AW);
                    else
                        AjouterNote(note, ATableau.Coefficients(i), true, false, ATableau.FTableSiSuperieuresA10[i - 1],
                                    s, false, AW);
                }
            });
            moyenne = Quotient(avecFacultatives, mixte);
        }
    }
    Arrondir(moyenne, AArrondi, mixte ? true : APlafonner);
    return moyenne;
}

TypeNote TRequetesCPCalculMoyenne::CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool AAvecOptions,
                                                   TypeNote APoidsHaute, TypeNote APoidsBasse,
                                                   TypeArrondiNote AArrondi) const {
    return CalculerMoyenneSurBareme(ATableau, AAvecOptions, APoidsHaute, APoidsBasse, AArrondi, BaremeParDefaut(),
                                    true);
}

void TRequetesCPCalculMoyenne::Arrondir(TypeNote& AValeur, TypeArrondiNote AArrondi, bool APlafonner) const {
    if (AValeur > cDebutCodes)
        return;
    ArrondirNote(AValeur, AArrondi);
    if (APlafonner && AValeur > BaremeParDefaut())
        AValeur = BaremeParDefaut();
}

TypeNote TRequetesCPCalculMoyenne::AppliquerCorrection(TypeNote AMoyenne, TypeNote ACorrection) const {
    if (!EstNote(AMoyenne) || !EstNote(ACorrection))
        return AMoyenne;
    TypeNote resultat;
    const TypeNote grandeur = NoteSansSigne(ACorrection);
    if (SigneNote(ACorrection) < 0)
        resultat = grandeur > AMoyenne ? TypeNote(0) : EcartNotes(AMoyenne, grandeur);
    else
        resultat = VersNote(AjouterSommes(AMoyenne, grandeur));
    return std::min(resultat, BaremeParDefaut());
}

TypeNote TRequetesCPCalculMoyenne::Mediane(const TypeTableauDeNotes& ATableau) const {
    if (ATableau.NombreNotes == 0)
        return NoteVide;
    TypeTableauDeNotes notes;
    InitialiserTableauDeNotes(notes);
    for (int i = 1; i <= ATableau.NombreTotalNotes; ++i)
        if (EstNote(ATableau.Notes(i)))
            AjouterNote(ATableau.Notes(i), cUnite, false, false, false, ATableau.Baremes(i),
                        ATableau.FTableRamenerSur20[i - 1], notes);
    TrierNotes(notes);
    const int n = notes.NombreTotalNotes;
    if (n % 2 == 1)
        return notes.Notes(n / 2 + 1);
    return VersNote(DiviserSommeParEntier(AjouterSommes(notes.Notes(n / 2), notes.Notes(n / 2 + 1)), 2));
}

void TRequetesCPCalculMoyenne::TrierNotes(TypeTableauDeNotes& ATableau) const {
    const bool ratios = ATableau.NombreNotesSurBaremeAutreQue20 > 0;
    auto plusPetite = [&](int A, int B) {
        if (ratios)
            return MultiplierNotesParReels(ATableau.Notes(A), ATableau.Baremes(B))
                 < MultiplierNotesParReels(ATableau.Notes(B), ATableau.Baremes(A));
        return ATableau.Notes(A) < ATableau.Notes(B);
    };
    std::vector<int> ordre;
    for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
        auto position = ordre.begin();
        while (position != ordre.end() && plusPetite(*position, i))
            ++position;
        ordre.insert(position, i);
    }
    TypeTableauDeNotes trie;
    InitialiserTableauDeNotes(trie);
    for (int i : ordre)
        AjouterDepuis(ATableau, i, trie);
    CopierTableauDeNotes(trie, ATableau);
}

TypeNote TRequetesCPCalculMoyenne::NoteMaximale(const TypeTableauDeNotes& ATableau) const {
    const TypeNote s = BaremeParDefaut();
    const bool ratios = ATableau.NombreNotesSurBaremeAutreQue20 > 0;
    bool trouvee = false;
    TypeNote meilleure = 0, bareme = s;
    for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
        const TypeNote note = ATableau.Notes(i);
        if (!EstNote(note) || ATableau.EstBonus(i))
            continue;
        trouvee = true;
        const bool mieux = ratios ? MultiplierNotesParReels(note, bareme)
                                        > MultiplierNotesParReels(meilleure, ATableau.Baremes(i))
                                  : note > meilleure;
        if (mieux) {
            meilleure = note;
            bareme = ATableau.Baremes(i);
        }
    }
    return trouvee ? meilleure : NoteIndefinie;
}

TypeNote TRequetesCPCalculMoyenne::NoteMinimale(const TypeTableauDeNotes& ATableau) const {
    const TypeNote s = BaremeParDefaut();
    const bool ratios = ATableau.NombreNotesSurBaremeAutreQue20 > 0;
    bool trouvee = false;
    TypeNote meilleure = ratios ? s : NoteVide, bareme = s;
    for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
        const TypeNote note = ATableau.Notes(i);
        if (!EstNote(note) || ATableau.EstBonus(i))
            continue;
        trouvee = true;
        const bool mieux = ratios ? MultiplierNotesParReels(note, bareme)
                                        < MultiplierNotesParReels(meilleure, ATableau.Baremes(i))
                                  : note < meilleure;
        if (mieux) {
            meilleure = note;
            bareme = ATableau.Baremes(i);
        }
    }
    return trouvee ? meilleure : NoteIndefinie;
}

int TRequetesCPCalculMoyenne::NombreNotesEntre(const TypeTableauDeNotes& ATableau, TypeNote ABas,
                                               TypeNote AHaut) const {
    int nombre = 0;
    for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
        if (!EstNote(ATableau.Notes(i)) || ATableau.EstBonus(i))
            continue;
        const TypeNote valeur = RamenerAuBaremeParDefaut(ATableau.Notes(i), ATableau.Baremes(i));
        if (valeur >= ABas && valeur <= AHaut)
            ++nombre;
    }
    return nombre;
}

TypeNote TRequetesCPCalculMoyenne::BaremeDepuisTexte(const QString& ATexte) const {
    QString texte = ATexte.trimmed();
    const QChar separateur = FormatSettings().DecimalSeparator;
    if (separateur != QLatin1Char('.'))
        texte.replace(separateur, QLatin1Char('.'));
    static const QRegularExpression nombre(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!nombre.match(texte).hasMatch())
        return BaremeParDefaut();
    bool ok = false;
    const double reel = texte.toDouble(&ok);
    if (!ok || reel > 100)
        return BaremeParDefaut();
    const double entier = std::trunc(reel);
    // The small margin keeps 0.29 from reading as 0.28.
    const auto centiemes = static_cast<uint32_t>(std::trunc((reel - entier) * 100 + 1e-6));
    return ComposerNote(static_cast<uint32_t>(entier), centiemes);
}

} // namespace zv
