#pragma once
// The force graph as a file of its own: a PNG image, an SVG drawing or a one-page PDF, drawn by
// the one graph painter at a size in pixels, with whatever the graph carries (titles, the
// analysis' shading and limit lines, cursors). The window's "Save Graph As..." and
// `tarvix-cli graph` both write through here.

#include "files/AtomicFile.h"
#include "plot/Graph.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <optional>

enum class TGraphFileFormat { Png, Svg, Pdf };

struct TGraphFileType {
    TGraphFileFormat Format;
    const char* Description; // the dialog's name of the type without its pattern (source text)
    const char* Extension;   // lower case, without the dot
};
// In the order of the graph dialog's types.
//: The graph dialog's file types.
inline constexpr TGraphFileType GraphFileTypes[] = {
    {TGraphFileFormat::Png, QT_TRANSLATE_NOOP("GraphFile", "PNG image"), "png"},
    {TGraphFileFormat::Svg, QT_TRANSLATE_NOOP("GraphFile", "SVG drawing"), "svg"},
    {TGraphFileFormat::Pdf, QT_TRANSLATE_NOOP("GraphFile", "PDF document"), "pdf"}};
// The graph dialog's filter: "PNG image (*.png)|*.png|...".
QString GraphFileFilter();
// The format a file name's extension names (.png, .svg, .pdf, any case); none for others.
std::optional<TGraphFileFormat> GraphFileFormatOf(const QString& path);

// The largest width and height drawn, in pixels: a PNG of that size takes 400 MB.
inline constexpr int GraphFileMaxSide = 10000;

// The file's bytes in memory. PDF pages measure the size at 96 pixels to the inch.
TWriteResult RenderGraphFile(const TGraph& graph, QSize size, TGraphFileFormat format, QByteArray& bytes);

// Renders and then replaces path in one step: a failure leaves an older file as it was.
TWriteResult WriteGraphFile(const TGraph& graph, QSize size, const QString& path, TGraphFileFormat format);
