#include "foundation/xml/documentxml.h"

#include "foundation/text/encodage.h"
#include "foundation/text/format.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <pugixml.hpp>

namespace zv {

struct TAccesNoeudXml {
    static TNoeudXml De(pugi::xml_node ANoeud) { return TNoeudXml(ANoeud.internal_object(), nullptr); }
    static TNoeudXml De(const pugi::xpath_node& ANoeud) {
        if (ANoeud.attribute())
            return TNoeudXml(ANoeud.parent().internal_object(), ANoeud.attribute().internal_object());
        return De(ANoeud.node());
    }
    // The node itself; none for an attribute.
    static pugi::xml_node Noeud(const TNoeudXml& ANoeud) {
        return ANoeud.FAttribut ? pugi::xml_node() : pugi::xml_node(ANoeud.FNoeud);
    }
    static pugi::xml_attribute Attribut(const TNoeudXml& ANoeud) { return pugi::xml_attribute(ANoeud.FAttribut); }
    static pugi::xpath_node Contexte(const TNoeudXml& ANoeud) {
        if (ANoeud.FAttribut)
            return pugi::xpath_node(Attribut(ANoeud), pugi::xml_node(ANoeud.FNoeud));
        return pugi::xpath_node(pugi::xml_node(ANoeud.FNoeud));
    }
};

namespace {

using A = TAccesNoeudXml;

// Names, values and texts keep a leading U+FEFF, which QString::fromUtf8 would drop.
QString TexteUtf8(const char* AUtf8) {
    return TEncoding::UTF8()->GetString(QByteArray::fromRawData(AUtf8, qstrlen(AUtf8)));
}

QByteArray Utf8(const QString& ATexte) {
    return ATexte.toUtf8();
}

bool EstBlanc(const QString& ATexte) {
    for (const QChar c : ATexte)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return false;
    return true;
}

[[noreturn]] void AjoutImpossible() {
    throw EErreurXml(QStringLiteral("Ce noeud XML ne peut pas être ajouté à cet endroit"));
}

// The checks pugixml leaves to its callers: AAvant must be a child, the document has one root
// element and no text other than blanks.
void VerifierAjout(pugi::xml_node APere, pugi::xml_node_type AGenre, const QString& ATexte, pugi::xml_node AAvant) {
    if (!APere || (AAvant && AAvant.parent() != APere))
        AjoutImpossible();
    if (APere.type() == pugi::node_document) {
        if (AGenre == pugi::node_element && APere.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }))
            throw EErreurXml(QStringLiteral("Un document XML n'a qu'un seul élément racine"));
        if ((AGenre == pugi::node_pcdata || AGenre == pugi::node_cdata) && !EstBlanc(ATexte))
            AjoutImpossible();
    }
}

pugi::xml_node AjouterEnfant(pugi::xml_node APere, pugi::xml_node_type AGenre, pugi::xml_node AAvant) {
    pugi::xml_node noeud = AAvant ? APere.insert_child_before(AGenre, AAvant) : APere.append_child(AGenre);
    if (!noeud)
        AjoutImpossible();
    return noeud;
}

QString DescriptionErreur(pugi::xml_parse_status AStatut) {
    switch (AStatut) {
    case pugi::status_out_of_memory:
        return QStringLiteral("mémoire insuffisante");
    case pugi::status_unrecognized_tag:
        return QStringLiteral("balise non reconnue");
    case pugi::status_bad_pi:
        return QStringLiteral("déclaration ou instruction de traitement incorrecte");
    case pugi::status_bad_comment:
        return QStringLiteral("commentaire incorrect");
    case pugi::status_bad_cdata:
        return QStringLiteral("section CDATA incorrecte");
    case pugi::status_bad_doctype:
        return QStringLiteral("déclaration de type de document incorrecte");
    case pugi::status_bad_pcdata:
        return QStringLiteral("texte incorrect");
    case pugi::status_bad_start_element:
        return QStringLiteral("balise ouvrante incorrecte");
    case pugi::status_bad_attribute:
        return QStringLiteral("attribut incorrect");
    case pugi::status_bad_end_element:
        return QStringLiteral("balise fermante incorrecte");
    case pugi::status_end_element_mismatch:
        return QStringLiteral("balise fermante qui ne correspond pas à la balise ouvrante");
    case pugi::status_no_document_element:
        return QStringLiteral("aucun élément racine");
    default:
        return QStringLiteral("erreur de lecture");
    }
}

// Line and column (1-based, in characters) of a byte offset of UTF-8 text.
void Position(const QByteArray& AOctets, qsizetype ADecalage, int& ALigne, int& AColonne) {
    ALigne = 1;
    AColonne = 1;
    const qsizetype fin = qBound<qsizetype>(0, ADecalage, AOctets.size());
    for (qsizetype i = 0; i < fin; ++i) {
        const auto c = uint8_t(AOctets[i]);
        if (c == '\n') {
            ++ALigne;
            AColonne = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++AColonne;
        }
    }
}

class TEcrivainTampon : public pugi::xml_writer {
public:
    explicit TEcrivainTampon(QByteArray& AOctets) : FOctets(AOctets) {}
    void write(const void* AData, size_t ATaille) override {
        FOctets.append(static_cast<const char*>(AData), qsizetype(ATaille));
    }

private:
    QByteArray& FOctets;
};

} // namespace

// ---- TNoeudXml

TGenreNoeudXml TNoeudXml::Genre() const {
    if (FAttribut)
        return TGenreNoeudXml::Attribut;
    switch (pugi::xml_node(FNoeud).type()) {
    case pugi::node_document:
        return TGenreNoeudXml::Document;
    case pugi::node_element:
        return TGenreNoeudXml::Element;
    case pugi::node_pcdata:
        return TGenreNoeudXml::Texte;
    case pugi::node_cdata:
        return TGenreNoeudXml::CData;
    case pugi::node_comment:
        return TGenreNoeudXml::Commentaire;
    case pugi::node_pi:
    case pugi::node_declaration:
        return TGenreNoeudXml::Instruction;
    case pugi::node_doctype:
        return TGenreNoeudXml::Doctype;
    default:
        return TGenreNoeudXml::Aucun;
    }
}

bool TNoeudXml::EstTexte() const {
    const TGenreNoeudXml genre = Genre();
    return genre == TGenreNoeudXml::Texte || genre == TGenreNoeudXml::CData;
}

QString TNoeudXml::Nom() const {
    return FAttribut ? TexteUtf8(A::Attribut(*this).name()) : TexteUtf8(A::Noeud(*this).name());
}

QString TNoeudXml::Valeur() const {
    if (FAttribut)
        return TexteUtf8(A::Attribut(*this).value());
    const pugi::xml_node noeud = A::Noeud(*this);
    if (noeud.type() == pugi::node_element || noeud.type() == pugi::node_document)
        return {};
    return TexteUtf8(noeud.value());
}

bool TNoeudXml::SetValeur(const QString& AValeur) {
    if (FAttribut)
        return A::Attribut(*this).set_value(Utf8(AValeur).constData());
    pugi::xml_node noeud = A::Noeud(*this);
    if (noeud.type() == pugi::node_element || noeud.type() == pugi::node_document)
        return false;
    return noeud.set_value(Utf8(AValeur).constData());
}

QString TNoeudXml::Texte() const {
    if (FAttribut)
        return Valeur();
    const pugi::xml_node noeud = A::Noeud(*this);
    if (noeud.type() != pugi::node_element && noeud.type() != pugi::node_document)
        return Valeur();
    // Walks the descendants without recursion, so that depth costs no stack.
    QByteArray texte;
    pugi::xml_node courant = noeud.first_child();
    while (courant) {
        if (courant.type() == pugi::node_pcdata || courant.type() == pugi::node_cdata)
            texte += courant.value();
        if (courant.first_child()) {
            courant = courant.first_child();
            continue;
        }
        while (courant && courant != noeud && !courant.next_sibling())
            courant = courant.parent();
        courant = courant == noeud ? pugi::xml_node() : courant.next_sibling();
    }
    return TEncoding::UTF8()->GetString(texte);
}

TNoeudXml TNoeudXml::Parent() const {
    return FAttribut ? A::De(pugi::xml_node(FNoeud)) : A::De(A::Noeud(*this).parent());
}

TNoeudXml TNoeudXml::PremierEnfant() const {
    return A::De(A::Noeud(*this).first_child());
}

TNoeudXml TNoeudXml::DernierEnfant() const {
    return A::De(A::Noeud(*this).last_child());
}

TNoeudXml TNoeudXml::Precedent() const {
    return A::De(A::Noeud(*this).previous_sibling());
}

TNoeudXml TNoeudXml::Suivant() const {
    return A::De(A::Noeud(*this).next_sibling());
}

QList<TNoeudXml> TNoeudXml::Enfants() const {
    QList<TNoeudXml> enfants;
    for (pugi::xml_node n = A::Noeud(*this).first_child(); n; n = n.next_sibling())
        enfants.append(A::De(n));
    return enfants;
}

qsizetype TNoeudXml::NombreEnfants() const {
    qsizetype n = 0;
    for (pugi::xml_node e = A::Noeud(*this).first_child(); e; e = e.next_sibling())
        ++n;
    return n;
}

bool TNoeudXml::ExisteAttribut(const QString& ANom) const {
    return bool(A::Noeud(*this).attribute(Utf8(ANom).constData()));
}

QString TNoeudXml::Attribut(const QString& ANom) const {
    return TexteUtf8(A::Noeud(*this).attribute(Utf8(ANom).constData()).value());
}

bool TNoeudXml::SetAttribut(const QString& ANom, const QString& AValeur) {
    pugi::xml_node noeud = A::Noeud(*this);
    const QByteArray nom = Utf8(ANom);
    pugi::xml_attribute attribut = noeud.attribute(nom.constData());
    if (!attribut)
        attribut = noeud.append_attribute(nom.constData());
    return attribut && attribut.set_value(Utf8(AValeur).constData());
}

bool TNoeudXml::SupprimerAttribut(const QString& ANom) {
    return A::Noeud(*this).remove_attribute(Utf8(ANom).constData());
}

TNoeudXml TNoeudXml::AjouterElement(const QString& ANom, TNoeudXml AAvant) {
    const pugi::xml_node pere = A::Noeud(*this);
    VerifierAjout(pere, pugi::node_element, {}, A::Noeud(AAvant));
    pugi::xml_node element = AjouterEnfant(pere, pugi::node_element, A::Noeud(AAvant));
    element.set_name(Utf8(ANom).constData());
    return A::De(element);
}

TNoeudXml TNoeudXml::AjouterTexte(const QString& ATexte, TNoeudXml AAvant) {
    const pugi::xml_node pere = A::Noeud(*this);
    VerifierAjout(pere, pugi::node_pcdata, ATexte, A::Noeud(AAvant));
    pugi::xml_node texte = AjouterEnfant(pere, pugi::node_pcdata, A::Noeud(AAvant));
    texte.set_value(Utf8(ATexte).constData());
    return A::De(texte);
}

TNoeudXml TNoeudXml::AjouterCommentaire(const QString& ATexte, TNoeudXml AAvant) {
    const pugi::xml_node pere = A::Noeud(*this);
    VerifierAjout(pere, pugi::node_comment, {}, A::Noeud(AAvant));
    pugi::xml_node commentaire = AjouterEnfant(pere, pugi::node_comment, A::Noeud(AAvant));
    commentaire.set_value(Utf8(ATexte).constData());
    return A::De(commentaire);
}

TNoeudXml TNoeudXml::AjouterNoeud(TNoeudXml ASource, TNoeudXml AAvant) {
    pugi::xml_node pere = A::Noeud(*this);
    const pugi::xml_node source = A::Noeud(ASource);
    const pugi::xml_node avant = A::Noeud(AAvant);
    if (!source)
        AjoutImpossible();
    VerifierAjout(pere, source.type(), ASource.Valeur(), avant);
    pugi::xml_node noeud;
    if (source.root() == pere.root())
        noeud = avant ? pere.insert_move_before(source, avant) : pere.append_move(source);
    else
        noeud = avant ? pere.insert_copy_before(source, avant) : pere.append_copy(source);
    if (!noeud)
        AjoutImpossible();
    return A::De(noeud);
}

bool TNoeudXml::SupprimerEnfant(TNoeudXml AEnfant) {
    const pugi::xml_node enfant = A::Noeud(AEnfant);
    return enfant && enfant.parent() == A::Noeud(*this) && A::Noeud(*this).remove_child(enfant);
}

QList<TNoeudXml> TNoeudXml::SelectionnerNoeuds(const QString& AXPath) const {
    QList<TNoeudXml> noeuds;
    const QByteArray xpath = Utf8(AXPath);
    pugi::xpath_node_set selection;
    try {
        const pugi::xpath_query requete(xpath.constData());
        if (EstNul())
            return noeuds;
        selection = requete.evaluate_node_set(A::Contexte(*this));
    } catch (const pugi::xpath_exception& e) {
        throw EErreurXml(Format(QStringLiteral("Expression XPath incorrecte \"%s\" : %s"),
                                {AXPath, QString::fromUtf8(e.what())}));
    }
    selection.sort();
    noeuds.reserve(qsizetype(selection.size()));
    for (const pugi::xpath_node& n : selection)
        noeuds.append(A::De(n));
    return noeuds;
}

TNoeudXml TNoeudXml::SelectionnerNoeud(const QString& AXPath) const {
    const QList<TNoeudXml> noeuds = SelectionnerNoeuds(AXPath);
    return noeuds.isEmpty() ? TNoeudXml() : noeuds.first();
}

namespace documentxml {

bool EstDebutNom(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}

bool EstCaractereNom(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

// A string literal of XPath 1.0 holding ATexte (which cannot hold both kinds of quotes).
QString Litteral(const QString& ATexte) {
    const QChar guillemet = ATexte.contains(QLatin1Char('\'')) ? QLatin1Char('"') : QLatin1Char('\'');
    return guillemet + ATexte + guillemet;
}

// AXPath with each name test "p:nom" or "p:*" of a declared prefix written as a test on the local
// name and the namespace URI, which the XPath engine resolves from the document's declarations.
QString ExpressionAvecPrefixes(const QString& AXPath, const QList<TPrefixeXml>& APrefixes) {
    QString resultat;
    const qsizetype n = AXPath.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = AXPath.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype fin = AXPath.indexOf(c, i + 1);
            const qsizetype suite = fin < 0 ? n : fin + 1;
            resultat += QStringView(AXPath).mid(i, suite - i);
            i = suite;
            continue;
        }
        if (!EstDebutNom(c)) {
            resultat += c;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && EstCaractereNom(AXPath.at(j)))
            ++j;
        const QString nom = AXPath.mid(i, j - i);
        const TPrefixeXml* prefixe = nullptr;
        for (const TPrefixeXml& p : APrefixes)
            if (p.Prefixe == nom)
                prefixe = &p;
        // "p:" followed by a local name or "*", not an axis ("p::") and not a function call.
        if (prefixe && prefixe->Espace.contains(QLatin1Char('\'')) && prefixe->Espace.contains(QLatin1Char('"')))
            prefixe = nullptr; // no literal can hold it
        if (prefixe && j + 1 < n && AXPath.at(j) == QLatin1Char(':') && AXPath.at(j + 1) != QLatin1Char(':')) {
            qsizetype k = j + 1;
            QString local;
            if (AXPath.at(k) == QLatin1Char('*')) {
                ++k;
            } else if (EstDebutNom(AXPath.at(k))) {
                while (k < n && EstCaractereNom(AXPath.at(k)))
                    ++k;
                local = AXPath.mid(j + 1, k - j - 1);
            } else {
                k = j;
            }
            qsizetype l = k;
            while (l < n && AXPath.at(l).isSpace())
                ++l;
            if (k > j && (l >= n || AXPath.at(l) != QLatin1Char('('))) {
                const QString espace = QStringLiteral("namespace-uri()=") + Litteral(prefixe->Espace);
                if (local.isEmpty())
                    resultat += QStringLiteral("*[") + espace + QLatin1Char(']');
                else
                    resultat += QStringLiteral("*[local-name()=") + Litteral(local) + QStringLiteral(" and ") + espace +
                                QLatin1Char(']');
                i = k;
                continue;
            }
        }
        resultat += nom;
        i = j;
    }
    return resultat;
}

} // namespace documentxml

QList<TNoeudXml> TNoeudXml::SelectionnerNoeuds(const QString& AXPath, const QList<TPrefixeXml>& APrefixes) const {
    return SelectionnerNoeuds(documentxml::ExpressionAvecPrefixes(AXPath, APrefixes));
}

TNoeudXml TNoeudXml::SelectionnerNoeud(const QString& AXPath, const QList<TPrefixeXml>& APrefixes) const {
    const QList<TNoeudXml> noeuds = SelectionnerNoeuds(AXPath, APrefixes);
    return noeuds.isEmpty() ? TNoeudXml() : noeuds.first();
}

// ---- TDocumentXml

TDocumentXml::TDocumentXml() : FDocument(std::make_unique<pugi::xml_document>()) {}

TDocumentXml::~TDocumentXml() = default;

void TDocumentXml::Vider() {
    FDocument->reset();
}

TNoeudXml TDocumentXml::Noeud() const {
    return A::De(static_cast<pugi::xml_node>(*FDocument));
}

TNoeudXml TDocumentXml::Racine() const {
    return A::De(FDocument->document_element());
}

void TDocumentXml::Charger(const QString& ATexte, const TOptionsLectureXml& AOptions) {
    ChargerTampon(Utf8(ATexte), true, AOptions);
}

void TDocumentXml::Charger(const QByteArray& AOctets, const TOptionsLectureXml& AOptions) {
    // UTF-16 is decoded here, so that the position of a fault is counted in the text read.
    if (AOctets.startsWith("\xFF\xFE"))
        Charger(TEncoding::Unicode()->GetString(AOctets.mid(2)), AOptions);
    else if (AOctets.startsWith("\xFE\xFF"))
        Charger(TEncoding::BigEndianUnicode()->GetString(AOctets.mid(2)), AOptions);
    else
        ChargerTampon(AOctets, false, AOptions);
}

void TDocumentXml::ChargerFichier(const QString& ANomFichier, const TOptionsLectureXml& AOptions) {
    QFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::ReadOnly))
        throw EErreurXml(Format(QStringLiteral("Impossible de lire le fichier XML \"%s\""), {ANomFichier}));
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        throw EErreurXml(Format(QStringLiteral("Impossible de lire le fichier XML \"%s\""), {ANomFichier}));
    Charger(octets, AOptions);
}

void TDocumentXml::ChargerTampon(const QByteArray& AOctets, bool AUtf8, const TOptionsLectureXml& AOptions) {
    // No parse_doctype: the DOCTYPE is skipped, its declarations never read.
    unsigned options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute |
                       pugi::parse_comments | pugi::parse_pi;
    if (AOptions.NormaliserFinsDeLigne)
        options |= pugi::parse_eol;
    if (AOptions.Blancs == TBlancsXml::Garder)
        options |= pugi::parse_ws_pcdata;
    else if (AOptions.Blancs == TBlancsXml::SeulEnfant)
        options |= pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result resultat = FDocument->load_buffer(
        AOctets.constData(), size_t(AOctets.size()), options, AUtf8 ? pugi::encoding_utf8 : pugi::encoding_auto);
    if (resultat)
        return;
    FDocument->reset();
    int ligne = 0;
    int colonne = 0;
    Position(AOctets, qsizetype(resultat.offset), ligne, colonne);
    throw EErreurXml(Format(QStringLiteral("Document XML mal formé, ligne %d, colonne %d : %s"),
                            {ligne, colonne, DescriptionErreur(resultat.status)}));
}

QByteArray TDocumentXml::Sauver(const TOptionsEcritureXml& AOptions) const {
    QByteArray octets;
    unsigned format = pugi::format_no_declaration;
    QByteArray indentation;
    switch (AOptions.Indentation) {
    case TIndentationXml::Aucune:
        format |= pugi::format_raw;
        break;
    case TIndentationXml::Tabulations:
        format |= pugi::format_indent;
        indentation = "\t";
        break;
    case TIndentationXml::Espaces:
        format |= pugi::format_indent;
        indentation = QByteArray(qMax(0, AOptions.NombreEspaces), ' ');
        break;
    }
    if (AOptions.Declaration) {
        octets = R"(<?xml version="1.0" encoding="UTF-8"?>)";
        octets += AOptions.Indentation == TIndentationXml::Aucune ? "\r\n" : "\n";
    }
    TEcrivainTampon ecrivain(octets);
    FDocument->save(ecrivain, indentation.constData(), format, pugi::encoding_utf8);
    return octets;
}

void TDocumentXml::SauverFichier(const QString& ANomFichier, const TOptionsEcritureXml& AOptions) const {
    const QByteArray octets = Sauver(AOptions);
    QSaveFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit())
        throw EErreurXml(Format(QStringLiteral("Impossible d'écrire le fichier XML \"%s\""), {ANomFichier}));
}

} // namespace zv
