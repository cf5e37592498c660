#pragma once
// Text tags: <<NomSalle>> or <<HeureDebut(2)>> in letters, e-mails and print titles, replaced by
// values of the record the text is about. TBalisesListe is the list of tags a kind of text offers;
// a subclass per kind of text gives the values (ValeurBalise, ValeurBaliseAvecDomaine).
//
//     TBalisesListe& l = ...;
//     l.Ajouter(1, QStringLiteral("Salle"), QStringLiteral("Nom de la salle"), QStringLiteral("NomSalle"));
//     l.RemplacerLesBalises(QStringLiteral("Salle : <<NomSalle>>"), numeroSalle, true);

#include "foundation/core/classe.h"
#include "foundation/containers/liste.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zv {

class TBalise : public TObject {
    ZV_CLASSE(TBalise, TObject)
public:
    TBalise(int32_t ANumeroType, const QString& AGenre, int32_t AOccurence, const QString& APopup,
            const QString& ATexte);

    int32_t NumeroType() const noexcept { return FNumeroType; }
    int32_t Occurence() const noexcept { return FOccurence; }
    const QString& TexteGenre() const noexcept { return FTexteGenre; }
    void SetTexteGenre(const QString& AValeur) { FTexteGenre = AValeur; }
    const QString& TextePopup() const noexcept { return FTextePopup; }
    void SetTextePopup(const QString& AValeur) { FTextePopup = AValeur; }
    // The tag as written in texts: "<<name>>", or "<<name(n)>>" for an occurrence n of 2 or more;
    // the name trimmed.
    QString TexteBalise() const;
    // Sets the name.
    void SetTexteBalise(const QString& AValeur) { FTexteBalise = AValeur; }

    // Every occurrence of the tag (as written, with case) replaced by the value.
    QString RemplacerTexteBalise(const QString& ALaChaineAvecBalise, const QString& ALaValeurDeRemplacement) const;
    // The trimmed text equals the trimmed name, with case.
    bool EstTexteBalise(const QString& ATexteBalise) const;
    bool EstGenreBalise(const QString& AGenreBalise) const { return AGenreBalise == FTexteGenre; }

private:
    QString FTexteGenre;
    int32_t FOccurence;
    int32_t FNumeroType;
    QString FTextePopup;
    QString FTexteBalise;
};

struct TypeDefinitionBalise {
    int32_t Numero;
    QString Genre;
    QString Popup;
    QString Texte;
};

// The texts are the program's resource strings (UTF-8), loaded when the tag is made.
struct TypeDefinitionBalisePRS {
    int32_t Numero;
    const char* Genre;
    const char* Popup;
    const char* Texte;
};

class TBalisesListe : public TObject {
    ZV_CLASSE(TBalisesListe, TObject)
public:
    TBalisesListe();
    ~TBalisesListe() override;
    TBalisesListe(const TBalisesListe&) = delete;
    TBalisesListe& operator=(const TBalisesListe&) = delete;

    // The value of the tag at index ANumero for the record ARessource; empty here.
    virtual QString ValeurBalise(int32_t ANumero, uint32_t ARessource);
    // The same for a record taken over some weeks; empty here.
    virtual QString ValeurBaliseAvecDomaine(int32_t ANumero, const TypeCardinalDomaine& ARessourceDomaine);

    // One tag per definition, in order, all with the occurrence AOccurence.
    void Ajouter(int32_t AOccurence, std::span<const TypeDefinitionBalisePRS> AListeDefinition);
    // One tag of occurrence 0.
    void Ajouter(int32_t ANumeroType, const QString& AGenre, const QString& APopup, const QString& ATexte);
    // Some tag has that name and that kind.
    bool Existe(const QString& AGenre, const QString& ATexte) const;

    // Indices run from 0 in the order of addition; outside, EListError.
    int32_t GetNombreDeBalises() const { return int32_t(FBalisesListe.size()); }
    QString TexteBaliseNumero(int32_t ANumero) const;
    QString TexteGenreNumero(int32_t ANumero) const;
    QString TextePopupNumero(int32_t ANumero) const;
    // True when ANumero < 1 or the kind (the occurrence) differs from the previous tag's: the popup
    // menu starts a group there.
    bool EstNouveauGenreNumero(int32_t ANumero) const;
    bool EstNouvelleOccurenceNumero(int32_t ANumero) const;
    bool AvecTexteOccurences() const { return FTexteOccurences.Count() > 0; }
    // "(n) label n" for an occurrence n >= 2 that has a label; otherwise the first label, or empty.
    QString TexteOccurenceNumero(int32_t ANumero) const;
    bool EstTexteBaliseNumeroPresent(int32_t ANumero, const QString& AChaine) const;

    // The tags of the text replaced by their values, tag after tag in order of addition, on the
    // text as it stands (a value holding a later tag has it replaced too). With
    // AInterdireMultiLignes every CR LF of a value becomes " - ".
    QString RemplacerLesBalises(const QString& ALaChaineAvecBalise, uint32_t ALaRessource, bool AInterdireMultiLignes);
    QString RemplacerLesBalises(const QString& ALaChaineAvecBalise, const TypeCardinalDomaine& ALaRessourceDomaine,
                                bool AInterdireMultiLignes);
    // The value of a tag of occurrence n >= 1 is that of the n-th record (none beyond the list),
    // of occurrence 0 that of the first; an empty list empties every tag.
    QString RemplacerLesBalises(const QString& ALaChaineAvecBalise, const TypeListeCardinal& ALaListeDesRessources,
                                bool AInterdireMultiLignes);
    // The text holds "<<" and ">>", the first "<<" before the first ">>".
    static bool ChercherBaliseRestante(const QString& ALaChaineAvecBalise);

protected:
    // Labels of the occurrences, the first for occurrence 1.
    TypeListeString FTexteOccurences;

private:
    const TBalise& Balise(int32_t ANumero) const;
    template <class FValeur>
    QString Remplacer(const QString& ATexte, bool AInterdireMultiLignes, FValeur AValeur);

    std::vector<std::unique_ptr<TBalise>> FBalisesListe;
};

} // namespace zv
