#pragma once
// A MIME part: its header lines, and either its content (already encoded text) or its sub-parts.
// A part writes itself with its header lines folded at "; " and encoded in RFC 2047 words where
// they hold characters beyond ASCII.

#include "foundation/containers/liste.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

class TStream;

class TObjetMime {
public:
    // "Content-Type: " ATypeMedia and, when ACodage is not empty, "Content-Transfer-Encoding: " ACodage.
    TObjetMime(const QString& ATypeMedia, const QString& ACodage);
    virtual ~TObjetMime();
    TObjetMime(const TObjetMime&) = delete;
    TObjetMime& operator=(const TObjetMime&) = delete;

    void AjouterEntete(const QString& AEntete);
    // Creates, appends and returns a sub-part, which the part owns.
    TObjetMime* AjouterSection(const QString& ATypeMedia, const QString& ACodage);
    TObjetMime* GetSection(int32_t AIndice) const;
    int32_t NombreSections() const { return int32_t(FSections.size()); }

    // The text of the part: its header lines, then AEntetesSuplementaires ("MIME-Version: 1.0"
    // first when AConteneur), a blank line and the content or the sub-parts between boundaries.
    QString EnChaine(const QStringList& AEntetesSuplementaires, bool AConteneur) const;

    // Base64 of the whole stream read from its beginning, CR LF after every 76 characters; empty
    // without a stream.
    static QString EncoderEnBase64(TStream* AFlux);
    // A header line folded at each "; " not preceded by a blank, every piece encoded, each line
    // followed by CR LF.
    static QString EncoderLigneEntete(const QString& ALigne);

    const TypeListeString& Entetes() const { return FEntetes; }
    const QString& Contenu() const { return FContenu; }
    void SetContenu(const QString& AContenu) { FContenu = AContenu; }
    const QString& Separateur() const { return FSeparateur; }
    void SetSeparateur(const QString& ASeparateur) { FSeparateur = ASeparateur; }
    bool ReduireSiUneSeuleSection() const { return FReduireSiUneSeuleSection; }
    void SetReduireSiUneSeuleSection(bool AReduire) { FReduireSiUneSeuleSection = AReduire; }

protected:
    // Appends the text of the part to ATexte (large contents are written once, not copied per level).
    virtual void EcrireDans(QString& ATexte, const QStringList& AEntetesSuplementaires, bool AConteneur) const;

    TypeListeString FEntetes;
    QString FContenu;
    std::vector<std::unique_ptr<TObjetMime>> FSections;
    QString FSeparateur;
    bool FReduireSiUneSeuleSection = false;
};

// Raises an Exception naming AQuoi when ATexte holds a CR or a LF: header values built from
// addresses, names and subjects must not open a header line of their own.
void VerifierSansFinDeLigne(const QString& ATexte, const QString& AQuoi);

} // namespace zv
