#pragma once

#include <QIcon>

// Flat, coloured pictograms drawn with QPainter, for the ribbon's large buttons.
// The program ships no image files: each picture is a few shapes on a 64 x 64
// grid, drawn again at whatever size and pixel ratio the button asks for.
enum class Pictogram {
    Scissors,
    Calendar,
    CashRegister,
    Box,
    Person,
    People,
    Printer,
    Exchange,
    Wallet,
    Pencil,
    Document,
    Receipt,
    BarChart,
    Percent,
    PriceTag,
    Cake,
    Bell,
    Truck,
    Envelope,
    At,
    Barcode,
    IdCard,
    Banknote,
    Building,
    Folders,
    CreditCard,
    Layers,
    Key,
    List,
    Coins,
    Network,
    Picture,
    Database,
    Exit,
};

// A small sign drawn over the lower right corner of a pictogram, so that related
// buttons ("Ficha de movimento", "Titulos Baixados") are told apart at a glance.
enum class PictogramBadge {
    None,
    Check,
    Cross,
    Clock,
    Plus,
    ArrowIn,
    ArrowOut,
    Question,
    Person,
    Money,
    Moon,
};

QIcon pictogram(Pictogram kind, PictogramBadge badge = PictogramBadge::None);

// The picture alone, for windows that show one outside a button.
QPixmap pictogramPixmap(Pictogram kind, int size, PictogramBadge badge = PictogramBadge::None,
                        qreal devicePixelRatio = 1.0);
