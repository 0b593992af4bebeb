"""Prints what a workbook holds, read by openpyxl rather than by our own reader:
sheet names, print settings, merges, column widths, row heights, and every cell with a
value or a format (type, value, number format, bold, fill colour index)."""
import sys

import openpyxl


def fill_of(cell):
    fill = cell.fill
    if fill is None or fill.fill_type != "solid":
        return "none"
    color = fill.fgColor
    if color.type == "indexed":
        return "indexed %d" % color.indexed
    return "%s %s" % (color.type, color.value)


def dump(path, out):
    book = openpyxl.load_workbook(path)
    out.write("sheets: %s\n" % ", ".join('"%s"' % name for name in book.sheetnames))
    for sheet in book.worksheets:
        out.write('sheet "%s" dimension %s\n' % (sheet.title, sheet.dimensions))
        if sheet.print_area:
            out.write("  print area %s\n" % sheet.print_area)
        if sheet.print_title_rows:
            out.write("  print title rows %s\n" % sheet.print_title_rows)
        if sheet.print_title_cols:
            out.write("  print title columns %s\n" % sheet.print_title_cols)
        for merge in sorted(sheet.merged_cells.ranges, key=lambda r: (r.min_row, r.min_col)):
            out.write("  merge %s\n" % merge.coord)
        for letter, dimension in sorted(sheet.column_dimensions.items(), key=lambda item: (len(item[0]), item[0])):
            if dimension.customWidth:
                out.write("  width %s:%s %.2f\n" % (
                    openpyxl.utils.get_column_letter(dimension.min or 1),
                    openpyxl.utils.get_column_letter(dimension.max or 1), dimension.width))
        for number, dimension in sorted(sheet.row_dimensions.items()):
            if dimension.customHeight:
                out.write("  height %d %.2f\n" % (number, dimension.height))
        for row in sheet.iter_rows():
            for cell in row:
                formatted = cell.number_format != "General" or cell.font.b or fill_of(cell) != "none"
                if cell.value is None and not formatted:
                    continue
                out.write("  %s %s %r fmt=%s%s fill=%s\n" % (
                    cell.coordinate, cell.data_type, cell.value, cell.number_format,
                    " bold" if cell.font.b else "", fill_of(cell)))


if __name__ == "__main__":
    with open(sys.argv[2], "w", encoding="utf-8") as output:
        dump(sys.argv[1], output)
