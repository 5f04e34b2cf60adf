const pictureFolders = {
  ClubImage: 'clubs',
  PlayerIconImage: 'icons',
  PlayerProfileImage: 'profiles',
  TournamentCoverImage: 'tournaments',
};

export default {
  roots: {
    get_presigned_url_for_image_upload_and_key({ input }, { world }) {
      const { key, url } = world.files.presign(pictureFolders[input.uploadCategory]);
      return { key, presignedUrl: url };
    },
  },
  publicRoots: {
    get_presigned_url_for_log_upload_and_keys({ input }, { world }) {
      const folder = `logs/${input.userId}/${input.errorCode}`;
      const log = world.files.presign(folder, '.log');
      const screenShot = input.isToUploadScreenShot ? world.files.presign(folder) : undefined;
      return {
        keyForLog: log.key,
        presignedUrlForLog: log.url,
        keyForScreenShot: screenShot?.key,
        presignedUrlForScreenShot: screenShot?.url,
      };
    },
  },
};
