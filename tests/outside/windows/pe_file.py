"""Reads what a Windows shell reads from an executable: its resources (icon
groups and icons, the version record, the manifest) and the DLLs it imports.

Only the parts of the PE format that these need are parsed, from the file's
bytes, so that the test sees the executable as Windows would, with no tool of
the build in between.
"""

import struct

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16
RT_MANIFEST = 24


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        data = self.data
        if data[:2] != b"MZ":
            raise ValueError("not an executable: " + path)
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE header: " + path)
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from(
            "<HHIIIHH", data, pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        self.is_64_bit = magic == 0x20B
        directories = optional + (112 if self.is_64_bit else 96)
        self.directories = [struct.unpack_from("<II", data, directories + 8 * i)
                            for i in range(16)]
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            name, virtual_size, address, raw_size, raw_pointer = struct.unpack_from(
                "<8sIIII", data, table + 40 * i)
            self.sections.append((name.rstrip(b"\0").decode(), address,
                                  max(virtual_size, raw_size), raw_pointer))
        self.resources = self._resource_tree()

    def offset(self, rva):
        for _, address, size, raw_pointer in self.sections:
            if address <= rva < address + size:
                return rva - address + raw_pointer
        raise ValueError("address 0x%x is in no section" % rva)

    def c_string(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode()

    # ---- imports ----

    def imported_dlls(self):
        rva, size = self.directories[1]
        names = []
        if not size:
            return names
        at = self.offset(rva)
        while True:
            descriptor = struct.unpack_from("<IIIII", self.data, at)
            if not any(descriptor):
                return names
            names.append(self.c_string(descriptor[3]))
            at += 20

    # ---- resources ----

    def _resource_tree(self):
        rva, size = self.directories[2]
        if not size:
            return []
        self.resource_base = self.offset(rva)
        return self._directory(0, 0)

    def _directory(self, at, depth):
        """[(name or id, subtree or (data, code page))] in the directory's order:
        named entries first, then numbered ones, as the format keeps them."""
        base = self.resource_base
        named, numbered = struct.unpack_from("<HH", self.data, base + at + 12)
        entries = []
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, base + at + 16 + 8 * i)
            if name & 0x80000000:
                length = struct.unpack_from("<H", self.data, base + (name & 0x7FFFFFFF))[0]
                start = base + (name & 0x7FFFFFFF) + 2
                key = self.data[start:start + 2 * length].decode("utf-16-le")
            else:
                key = name
            if target & 0x80000000:
                entries.append((key, self._directory(target & 0x7FFFFFFF, depth + 1)))
            else:
                data_rva, data_size, code_page, _ = struct.unpack_from(
                    "<IIII", self.data, base + target)
                start = self.offset(data_rva)
                entries.append((key, (self.data[start:start + data_size], code_page)))
        return entries

    def resources_of(self, kind):
        """[(name, [(language, data)])] of one resource type, in file order."""
        for key, subtree in self.resources:
            if key == kind:
                return [(name, [(language, data) for language, (data, _) in languages])
                        for name, languages in subtree]
        return []

    def resource(self, kind, name):
        for key, languages in self.resources_of(kind):
            if key == name:
                return languages[0][1]
        return None

    def icon_groups(self):
        """[(name, [(width, height, bits per pixel, icon id)])], in file order;
        a width or height of 0 in the format means 256."""
        groups = []
        for name, languages in self.resources_of(RT_GROUP_ICON):
            data = languages[0][1]
            _, kind, count = struct.unpack_from("<HHH", data, 0)
            entries = []
            for i in range(count):
                width, height, _, _, _, bits, _, icon_id = struct.unpack_from(
                    "<BBBBHHIH", data, 6 + 14 * i)
                entries.append((width or 256, height or 256, bits, icon_id))
            groups.append((name, entries))
        return groups

    def icon_image(self, icon_id):
        """(width, height, bits per pixel, format) of one icon image, read from
        its own header (a PNG or a bitmap)."""
        data = self.resource(RT_ICON, icon_id)
        if data[:8] == b"\x89PNG\r\n\x1a\n":
            width, height, depth, colour_type = struct.unpack_from(">IIBB", data, 16)
            channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
            return width, height, depth * channels, "PNG"
        _, width, height, _, bits = struct.unpack_from("<IiiHH", data, 0)
        return width, height // 2, bits, "BMP"  # the height counts the mask too

    def version_info(self):
        """(file version, product version, {string name: value}) of the first
        version record."""
        records = self.resources_of(RT_VERSION)
        if not records:
            return None
        data = records[0][1][0][1]
        root = _version_block(data, 0)
        fixed = root["value"]
        signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from(
            "<IIIIII", fixed, 0)
        if signature != 0xFEEF04BD:
            raise ValueError("the version record has no fixed part")
        strings = {}
        for child in root["children"]:
            if child["key"] == "StringFileInfo":
                for table in child["children"]:
                    for entry in table["children"]:
                        strings[entry["key"]] = entry["value"].decode("utf-16-le").rstrip("\0")
        return _four(file_ms, file_ls), _four(product_ms, product_ls), strings


def _four(high, low):
    return "%d.%d.%d.%d" % (high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF)


def _align(at):
    return (at + 3) & ~3


def _version_block(data, at):
    """One block of a version record: its key, value and child blocks."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_start = at + 6
    key_end = key_start
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_start:key_end].decode("utf-16-le")
    value_start = _align(key_end + 2)
    # Text values count their length in characters, binary ones in bytes.
    value_size = value_length * 2 if kind == 1 else value_length
    value = data[value_start:value_start + value_size]
    children = []
    child = _align(value_start + value_size)
    while child < end:
        block = _version_block(data, child)
        children.append(block)
        child = _align(child + block["length"])
    return {"key": key, "value": value, "children": children, "length": length}
