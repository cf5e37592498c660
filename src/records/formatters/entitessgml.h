#pragma once
// Character entities of SGML, XML and HTML, and the text transformations built on them: escaping
// for XML, decoding entities, replacing what an encoding cannot represent, line breaks and word
// wrapping.

#include "foundation/core/classe.h"
#include "foundation/core/classefinalisable.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TEncoding;

// A table of named entities: "&amp;" for 38 and back. Errors are EConvertError.
class TEntitesSgml : public TObject {
    ZV_CLASSE(TEntitesSgml, TObject)
public:
    // "&quot;", "&amp;", "&lt;" and "&gt;".
    TEntitesSgml();

    // Sets the entity of a character (both ways); an existing entry is replaced.
    void SetVal(uint32_t ACaractere, const QString& AValeur);
    // The registered entity, or the numeric one ("&#233;").
    QString EntiteDuCaractere(char16_t ACaractere) const;
    // An entity text from "&" to ";" inclusive.
    bool CodeDeEntite(const QString& ANom, uint32_t& ACode) const;
    // Named entities become numeric ones; numeric ones are checked and kept.
    QString RemplacerNomsEntitesParCodes(const QString& AChaine) const;
    // Numeric entities that have a name become that name.
    QString RemplacerCodesEntitesParNoms(const QString& AChaine) const;

private:
    QHash<uint32_t, QString> FDict;
    QHash<QString, uint32_t> FRevDict;
};

// Adds "&apos;".
class TEntitesXml : public TEntitesSgml {
    ZV_CLASSE(TEntitesXml, TEntitesSgml)
public:
    TEntitesXml();
};

// The 252 character entities of HTML 4.01 (no "&apos;").
class TEntitesHtml : public TEntitesSgml {
    ZV_CLASSE(TEntitesHtml, TEntitesSgml)
public:
    TEntitesHtml();
};

// One shared TEntitesHtml, created on first request and freed when the program ends.
class TEntitesHtmlParDefaut : public TClasseFinalisable {
public:
    static const TEntitesHtml& Instance();
    static void Finaliser();
};

enum class TTextLineBreakStyle : uint8_t { tlbsLF, tlbsCRLF };

// "&" "<" ">" and, with AAvecGuillemets, the double quote, as entities; the apostrophe is left.
QString EchapperCaracteresXml(const QString& AChaine, bool AAvecGuillemets);
// Decodes every entity; with AGarderAscii, those of the characters below 128 stay entities, named
// where the table names them ("&lt;" survives, "&eacute;" becomes the letter).
QString TexteDepuisEntitesSgml(const QString& AChaine, const TEntitesSgml& AEntites, bool AGarderAscii);
// Replaces every character that AEncodage (the ANSI code page when none) cannot represent by its
// entity.
QString EncoderEntitesNonRepresentables(const QString& AChaine, const TEncoding* AEncodage, const TEntitesSgml& AEntites);
// Every CR LF becomes "<br>" CR LF.
QString RetoursLigneEnBr(const QString& AChaine);
// Every line break (CR LF, CR, LF) becomes the style's.
QString AjusterRetoursLigne(const QString& AChaine, TTextLineBreakStyle AStyle);
QString AjusterRetoursLigneDefaut(const QString& AChaine);
// Cuts lines longer than ALargeur characters (at least 1) after their last space within the width,
// or at the width when there is none; existing separators are kept and each line is cut apart.
QString CouperLignes(const QString& AChaine, const QString& ASeparateur, int ALargeur);
QString CouperLignesStyle(const QString& AChaine, int ALargeur, TTextLineBreakStyle AStyle);
QString CouperLignesDefaut(const QString& AChaine, int ALargeur);

} // namespace zv
